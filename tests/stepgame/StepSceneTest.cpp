/*
 * Tries each kind of gesture in a real scene: drag, tap, hover, swipe and stir. The scene's frame
 * shows whether a gesture counted, because a finished one moves the scene on. Many tests first
 * make the gesture in a way that must not count and then in the right way, which also proves that
 * the scene is still armed.
 */
#include <gtest/gtest.h>

#include "players/StepPlayer.h"
#include "quarnel/MusicController.h"

using namespace engine;
using namespace stepgame;

namespace {

/// The kit's rules, tried in the scenes that use them.
class StepSceneTest : public testing::Test {
protected:
    Node& child(std::string_view name) { return player.scene().child(name); }
    Point in(std::string_view name) { return player.pointIn(player.inScene(name)); }
    int frame() { return player.scene().currentFrame(); }

    void skipTo(StepFrame scene, int sceneFrame) {
        player.startAt(scene);
        player.runtime().run([&] { player.scene().gotoAndStop(sceneFrame); });
    }

    players::StepPlayer player;
};

TEST_F(StepSceneTest, AnItemLetGoElsewhereGoesBackUprightAndStaysArmed) {
    player.startAt(slicingFrame);
    const Point home = child("aa").position();
    const int depth = child("aa").depth();
    // The second attempt picks the item up while it may still be on its way back, and home must
    // remain the first position.
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.press(player.inScene("aa"));
        player.glideTo({1100, 120});
        EXPECT_TRUE(child("tip2").visible);
        // While the item is carried, the hint moves on to the target and the shadow is hidden.
        EXPECT_FALSE(child("tip").visible || child("aa_shadow").visible);
        player.release();
        player.tick(2);
    }
    player.tick(40);
    EXPECT_EQ(child("aa").position(), home);
    EXPECT_EQ(child("aa").depth(), depth);
    EXPECT_NEAR(child("aa").rotation(), 0, 0.1);
    EXPECT_TRUE(child("aa_shadow").visible);
    EXPECT_EQ(player.count("sound", "Tan"), 0);
    player.dragOn(1);
    player.waitForArming(9);
}

TEST(AMotion, ThatIsCutShortMeltsAwayAndAFinishedOneJustGoes) {
    for (const bool quick : {true, false}) {
        players::StepPlayer cook;
        cook.startAt(eggFrame);
        cook.runtime().run([&] { cook.scene().gotoAndStop(149); });
        cook.touchOn(149);
        cook.tick();
        const Weak<Node> bakingPowder = &cook.scene().child("motion150");
        // With no tick the motion is still running when the next step comes, and with 40 it has
        // ended.
        cook.tick(quick ? 0 : 40);
        cook.tapOn(155);
        cook.touchOn(156);
        cook.tick(2);
        // Two ticks into the next step a motion cut short is partly transparent, and a finished
        // one is already gone.
        EXPECT_EQ(bakingPowder && bakingPowder->alpha() > 0 && bakingPowder->alpha() < 1, quick);
        cook.tick(8);
        EXPECT_FALSE(bakingPowder);
    }
}

TEST_F(StepSceneTest, ADropNeedsATickOverTheTargetButNoRelease) {
    player.startAt(slicingFrame);
    player.press(player.inScene("aa"));
    player.stage().move(in("hit"));
    // The release comes before any tick has seen the item over the target.
    player.release();
    player.tick(3);
    EXPECT_EQ(frame(), 1);

    player.press(player.inScene("aa"));
    player.stage().move(in("hit"));
    player.tick();
    // The tick alone counts the drop, though the pointer is still down.
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(player.stage().carried(), nullptr);
}

TEST_F(StepSceneTest, AFollowerIsCarriedInPlaceOfItsItem) {
    skipTo(eggFrame, 18);
    const Point home = child("aa").position();
    player.press(player.inScene("aa"));
    player.glideTo({300, 120});
    // The item stays at home while gensui2 follows the pointer, and after a failed drop gensui2
    // returns there as well.
    EXPECT_EQ(child("aa").position(), home);
    EXPECT_EQ(child("gensui2").position(), (Point{300, 120}));
    player.release();
    EXPECT_EQ(child("gensui2").position(), home);
    player.dragOn(18);
    player.waitForArming(42);
}

TEST_F(StepSceneTest, ATapNeedsAPressAndAHoverDoesNot) {
    player.startAt(eggFrame);
    player.glideTo(in("aa"));
    player.tick(3);
    EXPECT_EQ(frame(), 1);

    player.tapOn(1);
    player.waitForArming(2);
    EXPECT_EQ(player.stage().carried(), &child("gensui"));
    // Reaching the target is enough here, without a press.
    player.glideTo(in("aa"));
    player.waitForArming(18);
}

TEST_F(StepSceneTest, ASwipeCountsItsWaypointsOnlyInOrder) {
    skipTo(slicingFrame, 27);
    const Point first = in("aa");
    const Point second = in("hit");
    // The second waypoint before the first must not count, but the first then starts the swipe,
    // which the second finishes further down.
    player.stage().move(second);
    player.stage().move(first);
    player.tick(3);
    EXPECT_EQ(frame(), 27);

    player.stage().move(second);
    player.waitForArming(42);
    EXPECT_EQ(player.count("sound", "QIE"), 1);
}

TEST_F(StepSceneTest, AStirCountsAboutOneMoveInSixAndOnlyOverItsArea) {
    skipTo(eggFrame, 179);
    // 200 moves beside the bowl must not stir at all.
    for (int move = 0; move < 200; ++move) player.stage().move({100.0 + move % 2, 650});
    EXPECT_EQ(frame(), 179);

    const Point bowl = in("g");
    // From 179 to 202 are 23 frames, about 138 moves at one in six. The limit of 1000 ends the
    // loop if nothing counts.
    int moves = 0;
    while (frame() < 202 && moves < 1000) player.stage().move(bowl + Point{1.0 * (++moves % 2), 0});
    EXPECT_GT(moves, 70);
    EXPECT_LT(moves, 240);
    EXPECT_EQ(player.count("sound", "JiaoBan"), 1);
    EXPECT_FALSE(quarnel::music().isActive("JiaoBan"));

    // Further moves over the bowl must not carry the scene past 202.
    player.glideTo(bowl + Point{40, 0}, 6);
    EXPECT_EQ(frame(), 202);
    player.waitUntil("the win overlay", [&] { return player.won(); });
}

TEST_F(StepSceneTest, AMoveOnTheExitDialogStirsNothing) {
    skipTo(eggFrame, 179);
    const Point bowl = in("g");
    // The dialog now lies over the bowl, so moves at the same place must not reach the scene.
    player.runtime().key(Key::Back);
    for (int move = 0; move < 200; ++move) player.stage().move(bowl + Point{1.0 * (move % 2), 0});
    EXPECT_EQ(frame(), 179);
}

}  // namespace
