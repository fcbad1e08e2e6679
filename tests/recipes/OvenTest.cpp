/*
 * Follows tins and pans into the oven, through the bake and out again, for the stages at levels 18
 * and 56. Whole stages are judged by counting sounds, while the finer tests read the oven clip's
 * frame, the alpha of a tin's place, and which objects can be pressed. The tests at level 56 share
 * a helper that opens the oven, loads both pans and shuts it, so that they begin with the switch.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "players/RecipePlayer.h"

namespace {

using engine::Point;
using players::RecipePlayer;

constexpr Point farAway{4, 760};

// Searches the node and everything below it, so a picture nested at any depth is found.
bool shows(const engine::Node& node, std::string_view picture) {
    return node.type() == picture ||
           std::ranges::any_of(node.children(), [&](const auto& child) { return shows(*child, picture); });
}

void loadAndShutOvenB(RecipePlayer& player) {
    player.startAt(56);
    player.tap("root.oven_mc.open_hit");
    for (const char* pan : {"plate_mc1", "plate_mc2"}) player.carry(pan, "oven_mc.plate_hit");
    player.tap("root.oven_mc.open_hit");
}

TEST(Oven, EverythingGoesInAndComesOutOnceDespiteMisses) {
    for (const auto& [level, cakes] : {std::pair{18, 6}, {56, 2}}) {
        SCOPED_TRACE(level);
        RecipePlayer player;
        player.missesFirst = true;
        player.startAt(level);
        player.playStage();
        // Each cake is put down twice, once in the oven and once outside, so six cakes give 12
        // sounds.
        EXPECT_EQ(player.count("sound", "objectPut"), 2 * cakes);
        EXPECT_EQ(player.count("sound", "OvenOpen"), 2);
        EXPECT_EQ(player.count("sound", "OvenClose"), 2);
        EXPECT_EQ(player.count("sound", "click1"), 0);
    }
}

TEST(Oven, TinsGoInStrictlyInOrderAndShowTheirPlaceMeanwhile) {
    RecipePlayer player;
    player.startAt(18);
    player.waitUntilPressable("root.oven_mc.open_hit");
    EXPECT_TRUE(player.shown("root.hand_mc4"));
    EXPECT_FALSE(player.pressable("root.plate1"));
    player.tap("root.oven_mc.open_hit");
    EXPECT_FALSE(player.shown("root.hand_mc4"));

    player.press("root.plate1");
    const engine::Node& place = player.node("root.oven_mc.pl1");
    // While the tin is held its place shows at half strength; a miss hides it again, and a hit
    // leaves it fully visible.
    EXPECT_EQ(place.alpha(), 0.5);
    player.glideTo(farAway);
    player.release();
    EXPECT_EQ(place.alpha(), 0);
    player.waitUntilPressable("root.plate1");
    EXPECT_FALSE(player.pressable("root.plate2"));

    player.carry("plate1", "oven_mc.hit");
    EXPECT_EQ(place.alpha(), 1);
    player.waitUntilPressable("root.plate2");
}

TEST(Oven, TheSwitchStartsABakeThatNoPressCanShorten) {
    RecipePlayer player;
    loadAndShutOvenB(player);
    const engine::Clip& oven = player.clip("root.oven_mc");
    player.tick(200);
    // After 200 idle frames the loaded, shut oven still rests on frame 22, so closing the door
    // doesn't start the bake.
    EXPECT_EQ(oven.currentFrame(), 22);

    const Point onSwitch = player.pointOn("root.oven_mc.on_btn");
    player.tap(onSwitch);
    player.waitUntil("the bake", [&] { return oven.currentFrame() == 32; });
    int baking = 0;
    // The limit of 200 ends the loop if the oven never leaves frame 32.
    for (; oven.currentFrame() == 32 && baking < 200; ++baking) {
        for (const Point point : {onSwitch, Point{913, 437}}) player.tap(point);
        player.tick();
    }
    // The loop ticks once per round, so the bake holds frame 32 for 118 frames despite two taps in
    // each.
    EXPECT_EQ(baking, 118);
    player.tick(200);
    EXPECT_EQ(oven.currentFrame(), 45);
}

TEST(Oven, TheChosenShapeIsWhatComesOut) {
    for (const auto& [shape, name] : {std::pair{1, "heart"}, {2, "round"}, {3, "flower"}}) {
        RecipePlayer player;
        player.shape = shape;
        loadAndShutOvenB(player);
        player.tap("root.oven_mc.on_btn");
        player.tap("root.oven_mc.open_hit");
        player.waitUntilPressable("root.oven_mc.take1");
        EXPECT_FALSE(player.node("root.plate_ready1").visible);
        player.carry("oven_mc.take1", "plate_ready1");
        EXPECT_TRUE(player.shown("root.plate_ready1"));
        // The shape has to appear both on the plate just carried out and on the second cake still
        // in the oven.
        for (const char* path : {"root.plate_ready1", "root.oven_mc.obj2"}) {
            EXPECT_TRUE(shows(player.node(path), std::string("recipes/cakes/marble_") + name)) << path;
        }
    }
}

}  // namespace
