/*
 * Describes how a Clip plays its Timeline: when frames advance, when scripts run and how long
 * children last. Each test builds a small timeline, stands it on the stage, which enters frame 1
 * at once, and then moves it by ticks or jumps. Scripts note their word in heard; those of a frame
 * reached inside a handler wait until the handler has ended. For that reason several tests group
 * their jumps with inOneHandler.
 */
#include <gmock/gmock.h>

#include "engine/Clip.h"
#include "players/Player.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct ClipTest : testing::Test {
    players::Player game;
    std::vector<std::string> heard;

    Timeline::Script say(std::string word) {
        return [this, word](Clip&) { heard.push_back(word); };
    }
    Clip& stand(Timeline timeline) { return game.stage().emplace<Clip>(std::move(timeline)); }
    void inOneHandler(const std::function<void()>& code) { game.runtime().run(code); }

    static std::vector<std::string> names(const Node& parent) {
        std::vector<std::string> result;
        for (const auto& child : parent.children()) result.push_back(child->name);
        return result;
    }
};

TEST_F(ClipTest, PlaysAndLoopsUntilStopped) {
    Timeline t("Loop", 3);
    t.script(1, say("one")).script(3, say("three")).label(2, "middle");
    Clip& clip = stand(t);
    game.tick(3);
    // Frame 1 ran when the clip was placed; the three ticks lead to frames 2, 3 and back to 1.
    EXPECT_THAT(heard, ElementsAre("one", "three", "one"));
    EXPECT_EQ(clip.currentLabel(), "");

    // A frame beyond the end means the last one. The label set on frame 2 still holds on frame 3.
    clip.gotoAndStop(99);
    game.tick(5);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_EQ(clip.currentLabel(), "middle");
}

TEST_F(ClipTest, GoingToAFramePlacesItsChildrenAtOnceAndRunsScriptsLaterParentFirst) {
    Timeline inner;
    inner.script(1, say("child"));
    Timeline t("Outer", 3);
    t.add("inner", inner).frame(2);
    t.stop(1).script(2, say("parent"));
    Clip& clip = stand(t);

    inOneHandler([&] {
        clip.gotoAndStop(2);
        EXPECT_TRUE(clip.find("inner"));
        heard.push_back("handler");
    });
    // The clip is already on frame 2, so this jump must not run its scripts again.
    clip.gotoAndStop(2);
    game.tick();
    EXPECT_THAT(heard, ElementsAre("handler", "parent", "child"));
}

TEST_F(ClipTest, AWaitingScriptIsDroppedWhenItsClipMovesOnOrIsRemoved) {
    Timeline t("Skipped", 3);
    t.stop(1).script(2, say("two")).script(3, say("three"));
    Clip& moved = stand(t);
    Clip& removed = stand(t);
    inOneHandler([&] {
        // This jump queues the script of frame 2, and the next one drops it before it can run.
        moved.gotoAndStop(2);
        moved.gotoAndStop(3);
        removed.gotoAndStop(2);
        removed.remove();
    });
    EXPECT_THAT(heard, ElementsAre("three"));
}

TEST_F(ClipTest, AStopInTheFrameGoneToWinsOverThePlay) {
    Timeline t("Stopper", 5);
    t.stop(1).stop(3);
    Clip& clip = stand(t);
    inOneHandler([&] { clip.gotoAndPlay(3); });
    game.tick(2);
    EXPECT_EQ(clip.currentFrame(), 3);
}

TEST_F(ClipTest, AFrameReachedFromADelayIsSeenForAWholeTick) {
    Timeline t("Curtain", 5);
    t.stop(1);
    Clip& clip = stand(t);
    // The delay fires during a tick. That same tick must not advance the clip as well, or frame 2
    // would never be seen.
    delay(0, clip, [&] { clip.gotoAndPlay(2); });
    game.tick();
    EXPECT_EQ(clip.currentFrame(), 2);
    game.tick();
    EXPECT_EQ(clip.currentFrame(), 3);
}

TEST_F(ClipTest, ChildrenKeepTheirStateForAsLongAsTheirPlacementLasts) {
    Timeline t("Stages", 3);
    t.add("kept", nothing()).until(2);
    // Two placements share one name, so frame 2 makes a new child, visible again, while the single
    // placement of "kept" carries its hidden state over.
    t.add("twice", nothing()).frame(1);
    t.add("twice", nothing()).from(2);
    t.stop(1);
    Clip& clip = stand(t);
    clip.child("kept").visible = clip.child("twice").visible = false;
    clip.child("kept").raise();

    clip.gotoAndStop(2);
    EXPECT_FALSE(clip.child("kept").visible);
    EXPECT_TRUE(clip.child("twice").visible);
    clip.gotoAndStop(3);
    EXPECT_THAT(names(clip), ElementsAre("twice"));
    // Frame 3 ended the placement of "kept"; going back creates it anew with its first state.
    clip.gotoAndStop(1);
    EXPECT_TRUE(clip.child("kept").visible);
}

TEST_F(ClipTest, KeyframesMoveAChildUntilCodeDoes) {
    Timeline t("Mover", 21);
    t.add("even", nothing()).key(11, Ease::Linear).at(100, 0).alpha(0);
    t.add("eased", nothing()).key(11, Ease::Out).at(100, 0);
    t.add("wiped", nothing()).crop({0, 0, 0, 10}).key(11, Ease::Linear).crop({0, 0, 40, 10});
    Clip& clip = stand(t);
    // Five ticks lead to frame 6, halfway between the keys at 1 and 11: linear gives 50, while
    // Ease::Out gives 1 - 0.5 * 0.5, hence 75.
    game.tick(5);
    EXPECT_DOUBLE_EQ(clip.child("even").x(), 50);
    EXPECT_DOUBLE_EQ(clip.child("even").alpha(), 0.5);
    EXPECT_DOUBLE_EQ(clip.child("eased").x(), 75);
    EXPECT_DOUBLE_EQ(clip.child("wiped").crop->width, 20);

    // Setting any part of the pose by code takes the child off its keyframes altogether, so x
    // stays at 50 as well.
    clip.child("even").setRotation(5);
    game.tick(10);
    EXPECT_DOUBLE_EQ(clip.child("even").x(), 50);
    EXPECT_DOUBLE_EQ(clip.child("eased").x(), 100);
}

TEST_F(ClipTest, AChildInStepFollowsItsParentsPlayhead) {
    Timeline t("Stir", 20);
    t.add("inner", Timeline("Inner", 6)).from(5).inStep();
    Clip& clip = stand(t);
    clip.gotoAndStop(7);
    game.tick(3);
    // Frame 5 of the parent is frame 1 of the child, so 7 gives 3, and the ticks change nothing
    // while the parent stands. At 20 the child would be at 16 and is held on its last frame, 6.
    EXPECT_EQ(clip.clip("inner").currentFrame(), 3);
    clip.gotoAndStop(20);
    EXPECT_EQ(clip.clip("inner").currentFrame(), 6);
}

TEST_F(ClipTest, NothingIsRaisedOrPlacedAboveAHigherTier) {
    Timeline t("Tiers", 2);
    t.add("blocker", nothing()).tier(Tier::Cover);
    t.add("backdrop", nothing()).frame(2);
    t.add("jug", nothing());
    t.add("bowl", nothing());
    t.stop(1);
    Clip& clip = stand(t);
    clip.child("jug").raise();
    clip.emplace<Node>().name = "pen";
    clip.gotoAndStop(2);
    // The names run from back to front. The backdrop goes below the jug and bowl listed after it;
    // the raised jug and the new pen go to the front of their tier but stay under the blocker.
    EXPECT_THAT(names(clip), ElementsAre("backdrop", "bowl", "jug", "pen", "blocker"));
}

}  // namespace
