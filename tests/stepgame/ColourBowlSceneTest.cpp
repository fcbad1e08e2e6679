/*
 * Plays the cream and syrup scene to its end for each cream, then tries wrong syrups and wrong
 * places by hand. The scene has to store the cream, and it may move on only for the right syrup at
 * the right spot.
 */
#include <gtest/gtest.h>

#include "players/StepPlayer.h"
#include "quarnel/DataVo.h"
#include "quarnel/MusicController.h"

using namespace stepgame;

TEST(ColourBowlScene, EachCreamIsRememberedAndGetsSevenSyrups) {
    for (int cream : {1, 2, 3}) {
        players::StepPlayer player;
        // Starts with another cream stored (1 gives 2, 3 gives 1), so the check below passes only
        // if the scene overwrites it.
        player.startAt(colourBowlFrame, {.cream = cream % 3 + 1});
        player.playScene({.cream = cream});
        EXPECT_EQ(quarnel::DataVo::instance().selectColorIndex, cream);
        EXPECT_EQ(player.count("sound", "Yeti"), 7);
        EXPECT_FALSE(quarnel::music().isActive("Yeti"));
    }
}

TEST(ColourBowlScene, OnlyTheWantedSyrupLetGoOverTheBowlCounts) {
    players::StepPlayer player;
    player.startAt(colourBowlFrame);
    player.tapOn(13, "bowMC.bow2");
    player.dragOn(20);
    const auto expectWaitingOn = [&](int frame) {
        player.tick(2);
        EXPECT_EQ(player.scene().currentFrame(), frame);
        EXPECT_EQ(player.scene().clip("gensui").currentFrame(), 8);
        EXPECT_TRUE(player.shown(player.inScene("tip")));
    };

    player.bringOn(27, 2, "hit");
    expectWaitingOn(27);
    // Syrup 7 is the wanted one here, but it is let go over the list.
    player.bringOn(27, 7, "List.conter.a7");
    expectWaitingOn(27);
    player.bringOn(27, 7, "hit");

    // The list is deaf while the spoon is wanted.
    player.bringOn(39, 7, "hit");
    expectWaitingOn(39);
}
