/*
 * Jumps to single steps of the filling scene and checks which touches they accept. A filling goes
 * from the list into the cursor and from there to a cup or plate, and the list hides whatever is
 * held or placed. The steps share one rule, that a touch which is too early, repeated or wrong
 * changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "players/StepPlayer.h"

using engine::numbered;

namespace {

class SlotFillSceneTest : public testing::Test {
protected:
    static constexpr int emptyCursor = 8;

    void startOn(int frame) {
        player.startAt(stepgame::slotFillFrame);
        player.runtime().run([&] { player.scene().gotoAndStop(frame); });
        player.tick(20);
    }

    // Taps whether or not the target reacts at the moment, since many touches here must be
    // ignored.
    void touch(std::string_view path) { player.tap(player.pointIn(player.inScene(path))); }
    bool shown(std::string_view path) { return player.shown(player.inScene(path)); }
    int frameOf(std::string_view path) { return player.scene().clip(path).currentFrame(); }

    players::StepPlayer player;
};

TEST_F(SlotFillSceneTest, EachCupCountsOnceAndOnlyOneIsFilledAtATime) {
    startOn(2);
    touch("conter.a3");
    // Cup 3 is still filling, so cup 4 must not react.
    touch("conter.a4");
    EXPECT_EQ(frameOf("conter.a3"), 2);
    EXPECT_EQ(frameOf("conter.a4"), 1);
    EXPECT_FALSE(shown("gensui"));
    // Eight touches reach six cups, and cup 7 is left for the end.
    for (int cup : {3, 1, 3, 2, 4, 5, 6, 3}) {
        player.tick(20);
        touch(numbered("conter.a", cup));
    }
    player.tick(40);
    EXPECT_EQ(player.scene().currentFrame(), 2);
    EXPECT_TRUE(shown("gensui"));
    touch("conter.a7");
    player.waitForArming(4);
}

TEST_F(SlotFillSceneTest, ACupTakesOnlyItsOwnColourAndOnlyWhenTheLastIsMixed) {
    startOn(5);
    EXPECT_TRUE(shown("tip") && !shown("tip2"));
    touch("List.a2");
    EXPECT_TRUE(shown("tip2") && !shown("tip"));
    // Filling 2 does not belong to cup 1, so the cup stays on frame 1 and the cursor keeps it.
    touch("conter1.a1");
    EXPECT_EQ(frameOf("conter1.a1"), 1);
    EXPECT_EQ(frameOf("gensui"), 2);

    touch("List.a1");
    // Taking filling 1 puts 2 back into the list.
    EXPECT_TRUE(shown("List.a2"));
    touch("conter1.a1");
    EXPECT_EQ(frameOf("gensui"), emptyCursor);

    // The first cup is still mixing, so even the right filling is refused and stays in hand until
    // the touch after the wait.
    player.bringOn(5, 2, "conter1.a2");
    EXPECT_EQ(frameOf("conter1.a2"), 1);
    player.tick(54);
    touch("conter1.a2");
    EXPECT_EQ(frameOf("conter1.a2"), 2);
}

TEST_F(SlotFillSceneTest, TurningThePageBringsBackNeitherAHeldNorAPlacedCup) {
    startOn(7);
    player.bringOn(7, 1, "conter2.c1");
    touch("List.a2");
    // Turning the page away and back must not show item 1, which is placed, or item 2, which is
    // held.
    touch("List.btnDown");
    touch("List.btnUp");
    EXPECT_FALSE(shown("List.a1"));
    EXPECT_FALSE(shown("List.a2"));

    // Giving a cup back works across pages too.
    touch("List.btnDown");
    // Item 6 from the second page replaces item 2, which must then be back on the first.
    touch("List.a6");
    touch("List.btnUp");
    EXPECT_FALSE(shown("List.a1"));
    EXPECT_TRUE(shown("List.a2"));
    // Plate 1 is taken, so item 6 stays in the cursor.
    touch("conter2.c1");
    EXPECT_EQ(frameOf("gensui"), 6);
}

TEST_F(SlotFillSceneTest, EveryPlateMustBeFilledAndThenStarted) {
    startOn(7);
    const auto start = [&](int plate) { touch(numbered("conter2.b", plate) + ".btnPlay"); };
    const auto startButtonAlpha = [&] { return player.node(player.inScene("conter2.b4.btnPlay")).alpha(); };
    start(4);
    EXPECT_EQ(frameOf("conter2.a4"), 1);
    EXPECT_LT(startButtonAlpha(), 1) << "an empty plate's button looks as if it worked";
    for (int item = 7; item >= 1; --item) player.bringOn(7, item, numbered("conter2.c", item));
    // Plates 1 and 7 are started twice, and only plate 4 is left out.
    for (int plate : {1, 1, 2, 3, 5, 6, 7, 7}) start(plate);
    player.tick(90);
    EXPECT_EQ(startButtonAlpha(), 1);
    // With everything placed the list has moved off the stage.
    EXPECT_EQ(player.scene().child("List").x(), -500);
    EXPECT_TRUE(player.hinting());
    EXPECT_FALSE(player.won());

    start(4);
    player.waitUntil("the last pancake", [&] { return player.scene().currentFrame() == 8; });
    // The win comes after more than 28 ticks and within 31, about one second.
    player.tick(28);
    EXPECT_FALSE(player.won());
    player.tick(3);
    EXPECT_TRUE(player.won());
}

}  // namespace
