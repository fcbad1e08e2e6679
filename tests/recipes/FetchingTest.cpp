/*
 * Plays the stages in which things are fetched from a cupboard or a larder, and checks what can be
 * taken at which moment. Some tests play whole stages and judge them by sounds: click11 is counted
 * for fetched things and click1 for misses. Others tap doors and drag single things, then read
 * door frames, depths and whether a path can be pressed. In the larder, recipes::state().nxt shows
 * how far the fetching has got.
 */
#include <gmock/gmock.h>

#include "players/moves/Moves.h"
#include "recipes/Root.h"
#include "recipes/fetching/Larder.h"

namespace {

using engine::numbered;
using engine::Point;
using players::RecipePlayer;
using testing::ElementsAre;

// In the cupboard tests a door at rest is on frame 8 when open and on frame 1 when closed, so {8,
// 1, 1, 1} means that the first door alone is open.
std::vector<int> doorFrames(RecipePlayer& player) {
    std::vector<int> frames;
    for (int door = 1; door <= 4; ++door)
        frames.push_back(player.clip(numbered("root.door", door)).currentFrame());
    return frames;
}

/// Plays by pressing where the hint's finger starts and letting go where it ends, as a child would.
void followHints(RecipePlayer& player, int mostSteps) {
    // The level is remembered so that the loop ends as soon as the stage changes; the cap on steps
    // ends it if the hints lead nowhere.
    const int level = player.level();
    for (int step = 0; step < mostSteps && player.level() == level; ++step) {
        player.tick(60);
        if (!player.shown("root.hand_mc")) continue;
        // The finger's place is read anew at each call, because the hint may point somewhere else
        // once the press has picked something up.
        const auto finger = [&] { return player.node("root.hand_mc").children().front()->toStage({}); };
        player.press(finger());
        player.tick(10);
        // A press that picked nothing up, such as one on a door, is simply let go on the spot.
        if (player.stage().carried()) player.glideTo(finger());
        player.release();
    }
}

TEST(Fetching, TheHintsAloneLeadThroughEachStage) {
    // The second number is how many click11 sounds the stage makes: 8 at level 1, none at level 2,
    // 15 at level 41.
    for (const auto& [level, things] : {std::pair{1, 8}, {2, 0}, {41, 15}}) {
        SCOPED_TRACE(level);
        RecipePlayer player;
        player.startAt(level);
        followHints(player, 30);
        EXPECT_EQ(player.level(), level + 1);
        EXPECT_EQ(player.count("sound", "click11"), things);
        EXPECT_EQ(player.count("sound", "click1"), 0);
    }
}

TEST(Fetching, EveryThingComesBackFromAMiss) {
    for (const auto& [level, things] : {std::pair{1, 8}, {41, 15}}) {
        SCOPED_TRACE(level);
        RecipePlayer player;
        player.missesFirst = true;
        player.startAt(level);
        player.playStage();
        // With missesFirst there is one miss for each thing and still one successful put, so both
        // counts equal the number of things.
        EXPECT_EQ(player.count("sound", "click1"), things);
        EXPECT_EQ(player.count("sound", "objectPut"), things);
    }
}

TEST(Cupboard, OneDoorIsOpenAtATimeAndAMovingDoorBlocksPresses) {
    RecipePlayer player;
    player.startAt(1);
    EXPECT_FALSE(player.pressable("root.itm1"));
    // The point is taken before any door moves, so the later taps land on the same spot whatever
    // the doors do.
    const Point third = player.pointOn("root.door3");
    player.tap("root.door1");
    player.tick(2);
    player.tap(third);
    player.tick(20);
    // The tap on the third door came two frames after the first door's, while that was still
    // moving, and left no trace.
    EXPECT_THAT(doorFrames(player), ElementsAre(8, 1, 1, 1));

    player.tap(third);
    player.tick(20);
    EXPECT_THAT(doorFrames(player), ElementsAre(1, 1, 8, 1));

    player.tap("root.door3");
    player.tick(20);
    EXPECT_THAT(doorFrames(player), ElementsAre(1, 1, 1, 1));
    EXPECT_FALSE(player.shown("root.hide_mc"));
}

TEST(Cupboard, AThingThatGlidesHomeEndsUpBehindItsClosedDoor) {
    RecipePlayer player;
    player.startAt(1);
    player.tap("root.door1");
    player.drag("root.itm1", Point{1270, 760});
    EXPECT_FALSE(player.pressable("root.itm2"));
    // The fourth door is opened while the missed thing is still on its way home, so the thing has
    // to arrive behind a door that has closed since.
    player.tap("root.door4");
    player.tick(30);
    EXPECT_TRUE(player.shown("root.shad1"));
    EXPECT_FALSE(player.pressable("root.itm1"));
    EXPECT_TRUE(player.pressable("root.itm8"));
}

TEST(Cupboard, ADoorThatOpenedDuringAGlideClosesInFrontOfItsThings) {
    RecipePlayer player;
    player.startAt(1);
    // Three rounds show that the depths return to their order after each closing and don't drift
    // from round to round.
    for (int round = 0; round < 3; ++round) {
        player.tap("root.door1");
        player.drag("root.itm1", Point{1270, 760});
        player.tap("root.door4");
        player.tick(30);
        EXPECT_GT(player.node("root.door4").depth(), player.node("root.door3").depth());
        player.tap("root.door4");
        player.tick(20);
        EXPECT_LT(player.node("root.door4").depth(), player.node("root.door3").depth());
        EXPECT_FALSE(player.pressable("root.itm8"));
    }
}

TEST(Larder, TheSecondSetMissesUntilItsTurn) {
    RecipePlayer player;
    player.startAt(41);
    // A finger that leaves a small window can carry the sieve even to where its outline waits.
    const Point waiting = player.node("root.obj11").stageBox().centre();
    // Three drops, the last right on the waiting outline, must leave the counter at 1 because the
    // first set isn't finished.
    for (const Point point : {Point{513, 660}, Point{2500, 660}, waiting}) player.drag("root.out11", point);
    player.waitUntilPressable("root.out11");
    EXPECT_EQ(player.node("root.du11").position(), (Point{525.3, 71.7}));
    EXPECT_EQ(recipes::state().nxt, 1);
    EXPECT_EQ(player.clip("root.obj11").currentFrame(), 2);

    // Going from 8 down to 1 shows that the first set can be fetched in reverse order.
    for (int item = 8; item >= 1; --item) players::moves::fetchFromLarder(player, item);
    EXPECT_TRUE(player.shown("root.hide_mc"));
    player.drag("root.out11", Point{513, 660});
    // Eight things and the sieve are nine fetches, which take the counter from 1 to 10.
    EXPECT_EQ(recipes::state().nxt, 10);
    EXPECT_EQ(player.clip("root.obj11").currentFrame(), 1);
    EXPECT_EQ(player.clip("root.obj1").currentFrame(), 2);
}

TEST(Larder, AFetchedThingIsGoneFromItsCompartment) {
    RecipePlayer player;
    player.startAt(41);
    players::moves::fetchFromLarder(player, 1);
    EXPECT_FALSE(player.pressable(("root." + recipes::pathOfItem(1))));

    // Opening the compartment shows the larger view, where the fetched thing must be missing while
    // its neighbour ob9 is still there.
    player.tap("root.fridge.door1.dr1");
    EXPECT_FALSE(player.shown("root.self_mc.door3.ob1"));
    EXPECT_TRUE(player.shown("root.self_mc.door3.ob9"));

    player.tap("root.self_mc.door3");
    EXPECT_EQ(player.clip("root.fridge.door1.dr1").currentFrame(), 1);
    player.waitUntilPressable("root.self_mc.door3.obj9");
    EXPECT_FALSE(player.shown("root.self_mc.door3.obj1"));
}

}  // namespace
