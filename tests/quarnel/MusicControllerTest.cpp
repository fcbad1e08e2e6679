/*
 * Checks when the music controller starts a sound, merges two starts or stops one, by the number
 * of sounds the player has noted and by what is still active.
 */
#include <gtest/gtest.h>

#include "players/Player.h"
#include "quarnel/MusicController.h"

using quarnel::music;

TEST(MusicController, TwoPlaysInOneFrameSoundAsOneButARestartIsHeard) {
    players::Player player;
    music().play("Xiao", 1);
    music().play("Xiao", 1);
    EXPECT_EQ(player.count("sound", "Xiao"), 1);
    // A second play in the same frame is merged with the first, but a restart is not, so the count
    // goes to 2 without a tick.
    music().restart("Xiao");
    EXPECT_EQ(player.count("sound", "Xiao"), 2);

    player.tick();
    music().play("Xiao", 1);
    EXPECT_EQ(player.count("sound", "Xiao"), 3);
    music().stop("Xiao");
    EXPECT_FALSE(music().isActive("Xiao"));
}

TEST(MusicController, WithoutACountASoundLastsUntilItsOwnPlayerStopsIt) {
    players::Player player;
    // Started at the engine and not through music(), so stopAllSound() must leave it playing.
    const engine::Channel tune = engine::sounds().play("bgsound");
    music().play("Yeti");
    music().play("Tan", 1);
    player.tick(150);
    EXPECT_TRUE(music().isActive("Yeti"));
    EXPECT_FALSE(music().isActive("Tan"));

    music().stopAllSound();
    EXPECT_FALSE(music().isActive("Yeti"));
    EXPECT_TRUE(engine::sounds().playing(tune));
}
