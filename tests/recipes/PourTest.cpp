/*
 * Checks what happens when ingredients are carried to the bowl: the sounds they make, the way home
 * after a miss, lids, returning packs and eggs. A table of stages drives the broad test, which
 * plays through them and compares the sounds heard with an ordered list. The other tests each
 * start at one stage and follow a single ingredient through press, glide and release, reading its
 * position, frame, depth and shadow along the way. Waits on visibility or on an object becoming
 * pressable stand in for fixed animation lengths.
 */
#include <gmock/gmock.h>

#include "players/RecipePlayer.h"
#include "recipes/Root.h"

namespace {

using engine::Point;
using players::RecipePlayer;
using testing::ElementsAreArray;

constexpr Point farAway{4, 760};

/// The effects heard so far, without the music and the sound of taking.
std::vector<std::string> effects(RecipePlayer& player) {
    // The order of the happenings is kept, because the lists below are compared in sequence and
    // not merely by count.
    std::vector<std::string> names;
    for (const auto& [frame, kind, what] : player.happenings()) {
        if (kind == "sound" && what != "bgsound" && what != "Tan1") names.push_back(what);
    }
    return names;
}

// One run of consecutive stages: it starts at level and is played until level + stages, and sounds
// lists what must be heard on the way.
struct Cooking {
    int level;
    int stages;
    std::vector<std::string> sounds;
};

TEST(Pour, EveryStageSoundsItsIngredientsInOrderAndLeadsOn) {
    const std::vector<Cooking> cookings{
        {3, 1, {"objectPut"}},
        {5, 4, {"objectPut", "mix", "objectPut", "pour", "blenderon"}},
        {9,
         3,
         {"oilPouring", "drop", "drop", "drop", "egg hit", "egg hit", "egg", "egg hit", "egg hit", "egg",
          "egg hit", "egg hit", "egg"}},
        {12, 3, {"blenderon", "pour", "pour", "salt", "salt", "blenderon"}},
        {19, 4, {"pour", "drop", "drop", "pour", "blenderon", "objectPut", "oilPouring"}},
        {45, 4, {"drop", "drop", "drop", "blenderon", "objectPut", "pour", "pour", "pour", "objectPut"}},
        {49, 3, {"blenderon", "pour", "pour", "salt", "salt", "salt", "oilPouring", "blenderon"}},
        {57, 2, {"objectPut", "pour", "blenderon"}},
        {60, 1, {"drop", "drop", "drop"}},
    };
    for (const auto& [level, stages, sounds] : cookings) {
        SCOPED_TRACE(level);
        RecipePlayer player;
        // A first miss is forced, yet the lists contain no click1, so misses in these stages must
        // add no sound.
        player.missesFirst = true;
        player.startAt(level);
        player.playUntil(level + stages);
        EXPECT_THAT(effects(player), ElementsAreArray(sounds));
    }
}

TEST(Pour, MissesLeaveTheIngredientAsItWas) {
    RecipePlayer player;
    player.startAt(6);
    player.waitUntilPressable("root.item3");
    engine::Clip& spoon = player.clip("root.item3");
    const Point home = spoon.position();
    const int depth = spoon.depth();

    // Ten misses in a row would make even a small drift in place or depth add up and show.
    for (int miss = 0; miss < 10; ++miss) {
        player.press("root.item3");
        EXPECT_EQ(spoon.currentFrame(), 3);
        EXPECT_FALSE(player.shown("root.shadow3"));
        // The hint has moved to the target. At home it stands 250 above the spoon, and by the same
        // offset it points here at about (632.6, 496.1), the place the spoon is carried over next.
        EXPECT_EQ(player.node("root.hand_mc").position(), (Point{632.6, 246.1}));
        player.glideTo({632, 497});
        // The spoon passes over the target and leaves again before the release, so passing over
        // alone must not pour.
        player.glideTo(farAway);
        player.release();
        player.tick(3);
        // Three frames after the release the spoon is still gliding, and a tap on its present
        // position must not catch it.
        player.tap(spoon.position());
        EXPECT_EQ(player.stage().carried(), nullptr) << "taken on its way home";
        player.waitUntilPressable("root.item3");
    }
    EXPECT_EQ(spoon.position(), home);
    EXPECT_EQ(spoon.depth(), depth);
    EXPECT_EQ(spoon.currentFrame(), 1);
    EXPECT_TRUE(player.shown("root.shadow3"));
    EXPECT_EQ(player.node("root.hand_mc").position(), (home - Point{0, 250}));
    EXPECT_EQ(player.clip("root.bowl_mc").currentFrame(), 1);
}

TEST(Pour, TouchingTheZoneWithACornerIsADrop) {
    for (const double gap : {2, -2}) {
        RecipePlayer player;
        player.startAt(8);
        player.press("root.item6");
        const engine::Rect zone = player.node("root.bowl_mc.hit").stageBox();
        const engine::Rect mixer = player.node("root.item6").stageBox();
        // Moving the pointer by this difference brings the mixer's lower left corner to the zone's
        // upper right one. A gap of 2 leaves the boxes two pixels apart; a gap of -2 makes them
        // overlap by a 2 by 2 square, which is enough to start the bowl.
        player.glideTo(player.stage().pointer() +
                       Point{zone.right() + gap - mixer.x, zone.y - gap - mixer.bottom()});
        player.release();
        EXPECT_EQ(player.clip("root.bowl_mc").playing(), gap < 0);
    }
}

TEST(Pour, ALidComesOffHalfASecondBeforeThePackCanBeTaken) {
    RecipePlayer player;
    player.startAt(45);
    player.waitUntilPressable("root.item25");
    EXPECT_FALSE(player.shown("root.cap4"));
    player.tap("root.item25");
    EXPECT_TRUE(player.shown("root.cap4"));
    EXPECT_EQ(player.clip("root.item25.a").currentFrame(), 2);

    // After 10 frames the pack is still blocked and after 10 + 6 = 16 it can be taken, so the wait
    // ends somewhere between.
    player.tick(10);
    EXPECT_FALSE(player.pressable("root.item25"));
    player.tick(6);
    EXPECT_TRUE(player.pressable("root.item25"));
}

TEST(Pour, TheEmptiedPackGoesHomeFromWhereTheBowlLeftIt) {
    RecipePlayer player;
    player.startAt(21);
    player.carry("item21", "bowl_mc.hit");
    player.waitUntil("the bowl's return", [&] { return player.shown("root.item21"); });
    engine::Clip& item = player.clip("root.item21");
    // The pack reappears at the bowl, already on its second frame, and not at its home place.
    EXPECT_EQ(item.position(), (Point{593.35, 367.3}));
    EXPECT_EQ(item.currentFrame(), 2);

    // The shadow marks the end of the glide, so the home position can be checked once it shows.
    player.waitUntil("its shadow", [&] { return player.shown("root.shadow21"); });
    EXPECT_NEAR(item.x(), 297.7, 0.01);
    EXPECT_EQ(recipes::state().nxt, 22);
}

TEST(Pour, TheSieveStaysInTheBowlUntilTheFlourIsThrough) {
    RecipePlayer player;
    player.startAt(47);
    player.waitUntilPressable("root.item27");
    // The second ingredient is blocked until the sieve has been carried to the bowl.
    EXPECT_FALSE(player.pressable("root.item28"));
    player.carry("item27", "bowl_mc.hit");
    player.tap("root.item28");
    player.carry("item28", "bowl_mc.hit");
    player.waitUntil("the sieve's return", [&] { return player.shown("root.item27"); });
    // The sieve is visible again before its shadow is, which means it is still on its way home
    // here.
    EXPECT_TRUE(player.shown("root.item28"));
    EXPECT_FALSE(player.shown("root.shadow27"));

    player.waitUntil("its shadow", [&] { return player.shown("root.shadow27"); });
    EXPECT_NEAR(player.node("root.item27").x(), 1062.8, 0.01);
}

TEST(Eggs, TheCartonsEggsAreUsedUp) {
    RecipePlayer player;
    player.startAt(9);
    player.playStage();
    EXPECT_FALSE(player.shown("root.eggs"));
    player.carry("item9", "bowl_mc.hit");
    player.waitUntilPressable("root.item10");
    // The used egg is gone for good while its shadow stays, and the bowl rests on frame 111 until
    // the next egg.
    EXPECT_FALSE(player.shown("root.item9"));
    EXPECT_TRUE(player.shown("root.shadow9"));
    EXPECT_EQ(player.clip("root.bowl_mc").currentFrame(), 111);
}

TEST(Eggs, TheBoxGivesOneEggAtATimeAndTakesAMissedOneBack) {
    RecipePlayer player;
    player.startAt(42);
    player.waitUntilPressable("root.itm1");
    EXPECT_FALSE(player.pressable("root.itm1.egg1"));
    player.tap("root.itm1");
    // Opening the box frees the first egg alone; the second has to wait for it.
    EXPECT_FALSE(player.pressable("root.itm1.egg2"));

    player.drag("root.itm1.egg1", farAway);
    // The carried egg is a separate object, so the one in the box stays hidden until the missed
    // egg has flown back. The miss sounds on arrival, which is why click1 is counted as 0 here and
    // as 1 after the wait.
    EXPECT_FALSE(player.shown("root.itm1.egg1"));
    EXPECT_EQ(player.count("sound", "click1"), 0);
    player.waitUntilPressable("root.itm1.egg1");
    EXPECT_FALSE(player.shown("root.egg"));
    EXPECT_EQ(player.count("sound", "click1"), 1);

    for (const char* egg : {"itm1.egg1", "itm1.egg2", "itm1.egg3"}) player.carry(egg, "bowl_mc1.hit");
    player.waitForLabel("level43");
    // Each egg gives two hits, one crack and one put, so three eggs make 6, 3 and 3; the earlier
    // miss adds nothing to these.
    EXPECT_EQ(player.count("sound", "egg hit"), 6);
    EXPECT_EQ(player.count("sound", "egg"), 3);
    EXPECT_EQ(player.count("sound", "objectPut"), 3);
}

}  // namespace
