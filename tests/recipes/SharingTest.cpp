/*
 * Plays the stages in which one carried object is shared out over a row of bowls, and one in which
 * bottles are dragged to cups. The tests act through taps and drags on a RecipePlayer, then read
 * sounds, clip frames and the node that the stage carries. Each case builds its own player, so
 * nothing is left over from one level to the next.
 */
#include <gtest/gtest.h>

#include "players/RecipePlayer.h"

namespace {

using engine::Point;
using players::RecipePlayer;

// Works from the stage box, so the result is a stage point that can be given to tap or drag.
Point middleOf(RecipePlayer& player, const std::string& path) {
    return player.node("root." + path).stageBox().centre();
}

TEST(Sharing, EveryBowlIsFilledColouredAndStirredOnce) {
    struct Case {
        int level, bowls;
        std::string filling;
    };
    for (const auto& [level, bowls, filling] : {Case{15, 6, "pour"}, Case{52, 7, "objectPut"}}) {
        SCOPED_TRACE(level);
        RecipePlayer player;
        player.missesFirst = true;
        player.startAt(level);
        player.playUntil(level + 3);
        // For level 15 this means 6 "pour", 12 "drop", 6 "mix" and 14 "Tan"; for level 52 it means
        // 7 "objectPut", 14 "drop", 7 "mix" and 16 "Tan".
        EXPECT_EQ(player.count("sound", filling), bowls);
        EXPECT_EQ(player.count("sound", "drop"), 2 * bowls);
        EXPECT_EQ(player.count("sound", "mix"), bowls);
        EXPECT_EQ(player.count("sound", "Tan"), 2 + 2 * bowls) << "one take for each of the bowls stages";
        EXPECT_EQ(player.stage().carried(), nullptr);
    }
}

TEST(Sharing, TheBatterStaysOnTheFingerUntilTheDueBowlIsTapped) {
    RecipePlayer player;
    player.startAt(15);
    const engine::Node& batter = player.node("root.obj1");
    player.tap("root.obj1");
    player.tick(10);
    player.tap(middleOf(player, "bow3"));
    player.tick(20);
    // Compared by address: the very node that was picked up must still be carried after the wrong
    // bowl.
    EXPECT_EQ(player.stage().carried(), &batter);
    EXPECT_EQ(player.clip("root.bow3").currentFrame(), 1);

    player.tap(middleOf(player, "bow1"));
    player.tick(10);
    EXPECT_FALSE(batter.shown());
    // This tap comes while the batter is hidden and bow1 is being filled. Once the batter is
    // carried again, bow2 must still be on frame 1, so the early tap was neither obeyed nor saved
    // up.
    player.tap(middleOf(player, "bow2"));
    player.waitUntil("the batter", [&] { return player.stage().carried() == &batter; });
    EXPECT_EQ(player.clip("root.bow1").currentFrame(), 35);
    EXPECT_EQ(player.clip("root.bow2").currentFrame(), 1) << "a tap during the pour counted";
    EXPECT_EQ(player.node("root.hand_mc").position(), (Point{386.1, 437.5 - 150}));
}

TEST(Sharing, OnlyATapOnTheDueBowlCounts) {
    for (const auto& [level, bowls] : {std::pair{15, 6}, {17, 6}, {52, 7}, {54, 7}}) {
        RecipePlayer player;
        player.startAt(level);
        player.tap(level == 15 || level == 52 ? "root.obj1" : "root.obj2");
        const auto bowl = [&](int number) {
            return player.node(engine::numbered("root.bow", number)).position();
        };
        for (int due = 1; due <= bowls; ++due) {
            player.waitUntil("the object", [&] { return player.stage().carried() != nullptr; });
            player.tick(6);
            // Tries the bowls already served as well as those to come: when bowl 3 of 6 is due,
            // bowls 1, 2, 4, 5 and 6 are tapped first.
            for (int other = 1; other <= bowls; ++other) {
                if (other != due) player.tap(bowl(other));
                ASSERT_NE(player.stage().carried(), nullptr) << level << ": " << other << " for " << due;
            }
            player.tap(bowl(due));
            ASSERT_EQ(player.stage().carried(), nullptr) << level << ": " << due;
        }
    }
}

TEST(Sharing, ABottleGoesHomeFromTheWrongCupAndFromItsPourPoint) {
    RecipePlayer player;
    player.startAt(53);
    player.drag("root.colors.b1", middleOf(player, "cup3"));
    EXPECT_FALSE(player.shown("root.colors.b1"));
    player.drag("root.colors.b1", middleOf(player, "cup1"));
    EXPECT_EQ(player.clip("root.cup3").currentFrame(), 1);

    player.waitUntil("the bottle", [&] { return player.shown("root.bot1"); });
    EXPECT_EQ(player.node("root.bot1").position(), (Point{338.7, 461.3}));
    EXPECT_FALSE(player.pressable("root.colors.b2"));
    player.waitUntilPressable("root.colors.b2");
    EXPECT_TRUE(player.shown("root.colors.b1"));
    EXPECT_FALSE(player.shown("root.bot1"));
}

}  // namespace
