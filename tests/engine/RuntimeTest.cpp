/*
 * Checks when the runtime calls back: the order within a frame, the timing of delays, intervals,
 * tweens and sounds, and what happens when an object goes or a handler fails. Time passes only
 * through game.tick(), and the expected numbers follow from 30 frames to a second. Most callbacks
 * add a word to heard, whose order is then compared.
 */
#include <gmock/gmock.h>

#include "players/Player.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct RuntimeTest : testing::Test, Tracked {
    players::Player game;
    std::vector<std::string> heard;

    // The closure takes its own copy of the word but refers to the fixture.
    auto say(std::string word) {
        return [this, word] { heard.push_back(word); };
    }
};

TEST_F(RuntimeTest, AFrameRunsItsPhasesInOrder) {
    // Everything below is set up in exactly the reverse of the order expected, so that order can
    // come only from the frame's phases. The handler already sees frame 2: the clip has advanced
    // by then, but its script runs later.
    Timeline t("Two", 2);
    t.script(2, [this](Clip&) { heard.push_back("script"); });
    Clip& clip = game.stage().emplace<Clip>(t);
    game.stage().on(events::frame, *this,
                    [&] { heard.push_back("handler on " + std::to_string(clip.currentFrame())); });
    tween(clip, 0.01, {.x = 1}).then(*this, say("tween"));
    delay(0, *this, say("delay"));
    fetch({"consent.php"}, *this,
          [this](const platform::HttpReply& reply) { heard.push_back(reply.value_or("failed")); });
    EXPECT_TRUE(heard.empty());

    game.tick();
    EXPECT_THAT(heard, ElementsAre("failed", "delay", "tween", "handler on 2", "script"));
}

TEST_F(RuntimeTest, DelaysAndIntervalsKeepToTheGamesClock) {
    std::vector<long> frames;
    const auto note = [&] { frames.push_back(game.runtime().frame()); };
    // Starts the clock at frame 7. At 30 frames a second, 500 ms are 15 frames, giving 22, and the
    // interval fires at 37 and 67. The cancelled delay would have added 25.
    game.tick(7);
    delay(500, *this, note);
    cancel(delay(600, *this, note));
    const TimerId repeating = interval(1000, *this, note);
    game.tick(60);
    cancel(repeating);
    game.tick(60);
    EXPECT_THAT(frames, ElementsAre(22, 37, 67));
}

TEST_F(RuntimeTest, ALaterTweenTakesOverItsPropertiesAndBothCallBack) {
    Node& node = game.stage().emplace<Node>();
    tween(node, 1, {.x = 100, .y = 100}).then(*this, say("first"));
    game.tick(15);
    EXPECT_DOUBLE_EQ(node.x(), 75);
    // Takes over x alone. The first tween goes on with y and ends at its own time, half a second
    // in, so it calls back after the shorter second one.
    tween(node, 0.1, {.x = 0}, Ease::Elastic).then(*this, say("second"));
    game.tick(15);
    EXPECT_EQ(node.position(), (Point{0, 100}));
    EXPECT_THAT(heard, ElementsAre("second", "first"));
}

TEST_F(RuntimeTest, NothingFiresForAnObjectThatIsGone) {
    Node& node = game.stage().emplace<Node>();
    // Runs first and removes the node. The delay and the frame handler are dropped because the
    // node owned them; the tween is dropped because the node was its target, although its owner
    // still lives.
    delay(0, *this, [&] { node.remove(); });
    delay(0, node, say("delay"));
    tween(node, 0.1, {.x = 5}).then(*this, say("tween"));
    game.stage().on(events::frame, node, say("frame"));
    game.tick(10);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(game.stage().listens(events::frame));
}

TEST_F(RuntimeTest, SoundsEndByTheGamesClockAndLoopsDoNot) {
    const Channel once = sounds().play("Tan");
    const Channel loop = sounds().play("pour", Sounds::forever);
    game.tick();
    EXPECT_TRUE(sounds().playing(once));
    game.tick(150);
    EXPECT_FALSE(sounds().playing(once));
    EXPECT_TRUE(sounds().playing(loop));
    sounds().stopAll();
    EXPECT_EQ(game.count("stop", "pour"), 1);
    // The sound ran out by itself before stopAll(), so no stop is recorded for it.
    EXPECT_EQ(game.count("stop", "Tan"), 0);
}

TEST(Runtime, AFaultEndsOnlyItsOwnHandler) {
    headless::HeadlessGame game;
    bool wentOn = false;
    // Looking up a child that does not exist raises the fault. It is recorded under the missing
    // name, and the next delay still runs in the same tick.
    delay(0, stage(), [] { stage().child("absent"); });
    delay(0, stage(), [&] { wentOn = true; });
    game.tick();
    EXPECT_TRUE(wentOn);
    EXPECT_THAT(game.runtime().faults(), ElementsAre(testing::HasSubstr("absent")));
}

TEST(Runtime, TwoGamesShareNothingButWhatTheirSeedGivesThem) {
    const auto play = [](std::uint64_t seed) {
        headless::HeadlessGame game({.seed = seed});
        // Each game must start with a fresh instance: if it were shared, the second call of play
        // would find 1 here.
        EXPECT_EQ(instanceOf<int>(0)++, 0);
        return engine::random();
    };
    EXPECT_EQ(play(5), play(5));
    EXPECT_NE(play(5), play(6));
}

}  // namespace
