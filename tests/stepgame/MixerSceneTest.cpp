/*
 * Plays the mixer scene through and checks that the mixer still runs at the end.
 */
#include <gtest/gtest.h>

#include "players/StepPlayer.h"

namespace {

TEST(MixerScene, TheMixerRunsFromTheStirUntilTheEnd) {
    players::StepPlayer player;
    player.startAt(stepgame::mixerFrame);
    player.waitForArming(1);
    // The reference would turn false if the scene replaced this clip on the way, so it also proves
    // that one clip lasts throughout.
    const engine::Weak<engine::Clip> running = &player.scene().clip("runMC");
    EXPECT_FALSE(running->playing());

    player.playScene();
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->playing());
    EXPECT_EQ(player.scene().currentFrame(), 201);
    constexpr int drags = 5;
    constexpr int taps = 11;
    EXPECT_EQ(player.count("sound", "Tan"), drags + taps);
}

}  // namespace
