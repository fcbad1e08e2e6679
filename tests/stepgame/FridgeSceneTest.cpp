/*
 * Opens the fridge's doors and moves items to their places, watching clip frames and the log of
 * sounds. An item can be pressed only while its door is open, and opening one door shuts the
 * other.
 */
#include <gtest/gtest.h>

#include "players/StepPlayer.h"

namespace {

class FridgeSceneTest : public testing::Test {
protected:
    FridgeSceneTest() { player.startAt(stepgame::fridgeFrame); }

    void open(const char* door) {
        player.tapOn(1, door);
        // Gives the door time to open before its items are tried.
        player.tick(10);
    }

    int frameOf(const char* name) { return player.scene().clip(name).currentFrame(); }

    players::StepPlayer player;
};

TEST_F(FridgeSceneTest, OnlyTheDoorPressedLastIsOpen) {
    EXPECT_FALSE(player.pressable(player.inScene("a1")));
    open("men1");
    EXPECT_TRUE(player.pressable(player.inScene("a1")));
    open("men3");
    // A second press on an open door leaves it open but still sounds, which makes three sounds in
    // all.
    open("men3");
    EXPECT_FALSE(player.pressable(player.inScene("a1")));
    EXPECT_EQ(frameOf("men1"), 1);
    EXPECT_EQ(frameOf("men3"), 2);
    EXPECT_EQ(player.count("sound", "Bingxiang"), 3);
}

TEST_F(FridgeSceneTest, AnItemGoesOnlyOntoItsOwnPlace) {
    open("men1");
    player.dragOn(1, "a3", "b5");
    EXPECT_EQ(frameOf("b5"), 1);
    EXPECT_EQ(player.count("sound", "Dian"), 0);

    player.dragOn(1, "a3", "b3");
    // Frame 2 is the item just placed, and within 12 ticks it settles on 3.
    EXPECT_EQ(frameOf("b3"), 2);
    EXPECT_FALSE(player.pressable(player.inScene("a3")));
    player.tick(12);
    EXPECT_EQ(frameOf("b3"), 3);
}

TEST_F(FridgeSceneTest, TheWinComesASecondAfterTheSeventhItem) {
    player.playScene();
    const auto frameOfLast = [&](std::string_view sound) {
        long frame = 0;
        for (const auto& it : player.happenings())
            frame = it.kind == "sound" && it.what == sound ? it.frame : frame;
        return frame;
    };
    EXPECT_EQ(player.count("sound", "Dian"), 7);
    // One second is 30 frames.
    EXPECT_EQ(frameOfLast("win2") - frameOfLast("Dian"), 30);
}

}  // namespace
