/*
 * Measures how one stage hands over to the next: how many frames pass before new objects can be
 * pressed, what blocks input meanwhile, and when the level number changes. Time is counted in
 * runtime frames, so a test starts at a level, advances with ticks or waits, and compares frame
 * counts. The last two tests look at states with nothing to go on to, and at a stage that is left
 * while an object is being carried.
 */
#include <gtest/gtest.h>

#include "players/RecipePlayer.h"
#include "recipes/Chain.h"
#include "recipes/Root.h"

namespace {

using players::RecipePlayer;

// Frames spent before the call are left out, because the count starts from the runtime's present
// frame and not from the start of the stage.
long framesUntil(RecipePlayer& player, const std::function<bool()>& condition) {
    const long start = player.runtime().frame();
    player.waitUntil("the next step", condition);
    return player.runtime().frame() - start;
}

TEST(Chain, AStageWaitsSlidesInAndOnlyThenArms) {
    RecipePlayer player;
    player.startAt(8);
    const engine::Node& mixer = player.node("root.item6");
    const engine::Point waitingPlace = mixer.position();
    EXPECT_GE(mixer.stageBox().x, engine::stageWidth);

    player.tick(15);
    EXPECT_EQ(mixer.position(), waitingPlace);
    EXPECT_FALSE(player.shown("root.hand_mc"));
    // Together with the 15 ticks above, the stage takes about 15 + 27 = 42 frames until the item
    // can be pressed.
    EXPECT_NEAR(framesUntil(player, [&] { return player.pressable("root.item6"); }), 27, 1);
    EXPECT_NEAR(mixer.x(), 1070.8, 0.01);
    EXPECT_EQ(mixer.y(), waitingPlace.y);
    EXPECT_TRUE(player.shown("root.hand_mc"));
}

TEST(Chain, TheClearingStageBlocksInputUntilItsObjectsHaveLeft) {
    RecipePlayer player;
    player.startAt(9);
    player.playUntil(11);
    EXPECT_TRUE(player.shown("root.hide_mc"));
    EXPECT_TRUE(player.shown("root.cap1"));
    EXPECT_NEAR(framesUntil(player, [&] { return player.level() == 12; }), 3 + 36, 1);
    EXPECT_FALSE(player.shown("root.hide_mc"));
}

TEST(Chain, TheCurtainChangesTheStageWhileItCoversTheScreen) {
    RecipePlayer player;
    player.startAt(5);
    player.playStage();
    const engine::Clip& curtain = player.clip("root.black_screen");
    EXPECT_EQ(curtain.currentFrame(), 5);
    // This is the pixel at x 60, y 60 in a picture 1280 wide, and the value is opaque black.
    EXPECT_EQ(player.paint().pixels()[1280 * 60 + 60], 0xFF000000) << "it covers the toggles too";

    player.tick(8);
    EXPECT_EQ(curtain.currentFrame(), 1);
    EXPECT_FALSE(curtain.playing());
    EXPECT_EQ(player.level(), 6);
}

TEST(Chain, NothingHappensWhereThereIsNoLink) {
    RecipePlayer player;
    player.startAtMenu();
    player.runtime().run(recipes::nxt_level_fun);
    player.runtime().run(recipes::gotoStep1);
    EXPECT_EQ(player.clip("root").currentLabel(), "level_select");

    player.runtime().run([&] { player.clip("root").gotoAndStop("level10"); });
    player.runtime().run(recipes::nxt_level_fun);
    EXPECT_EQ(player.level(), 10);
}

TEST(Chain, WhatAStageAwaitsEndsWithIt) {
    RecipePlayer player;
    player.startAt(8);
    player.press("root.item6");
    player.runtime().run([&] { player.clip("root").gotoAndStop("level44"); });
    player.runtime().run([&] { player.clip("root").gotoAndStop("level_select"); });
    player.release();
    // The 90 frames give anything the abandoned stage still had pending time to fire and show
    // itself.
    player.tick(90);
    EXPECT_EQ(player.stage().carried(), nullptr);
    EXPECT_EQ(player.clip("root").currentLabel(), "level_select");
    EXPECT_EQ(recipes::state().nxt, 1);
}

}  // namespace
