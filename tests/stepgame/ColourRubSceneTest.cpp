/*
 * Spreads fillings over the pancake by moving the pointer and checks which moves count. A filling
 * is taken from the list into the cursor, and each counted move advances the coat by one frame. A
 * full coat ends the turn and empties the cursor, and seven turns end the scene.
 */
#include <gtest/gtest.h>

#include "players/StepPlayer.h"
#include "stepgame/lists/ItemCursor.h"

using namespace engine;
using namespace stepgame;

namespace {

class ColourRubSceneTest : public testing::Test {
protected:
    void start(int cream) {
        player.startAt(colourRubFrame, {.cream = cream});
        player.waitForArming(1);
    }

    void tapInList(const std::string& name) { player.tap(player.pointOn(player.inScene("List." + name))); }
    ItemCursor& cursor() { return player.scene().child<ItemCursor>("gensui"); }
    Clip& coat() { return player.scene().clip("outMC.mc"); }

    void rub(int moves, Point offset = {}) {
        const Point place = player.pointIn(player.inScene("outMC.mc.aa")) + offset;
        // Steps alternate between 0 and 9 pixels, so that every move really changes the position.
        for (int move = 0; move < moves; ++move) player.stage().move(place + Point{move % 2 * 9.0, 0});
    }

    players::StepPlayer player;
};

TEST_F(ColourRubSceneTest, OnlyTheWantedFillingSpreadsAndOnlyOnThePancake) {
    start(1);
    rub(5);
    tapInList("conter.a6");
    EXPECT_TRUE(cursor().holds(6));
    rub(5);
    EXPECT_TRUE(player.shown(player.inScene("tip")));
    // Scrolling makes the cursor drop an unwanted filling.
    tapInList("btnUp");
    EXPECT_TRUE(cursor().empty());

    tapInList("btnDown");
    tapInList("conter.a7");
    // 300 pixels above the pancake even the wanted filling leaves the coat on frame 1.
    rub(5, {0, -300});
    EXPECT_EQ(coat().currentFrame(), 1);
    tapInList("conter.a5");
    tapInList("btnUp");
    // Five moves from frame 1 give 6, which also needs filling 7 to have survived the two taps
    // before.
    rub(5);
    EXPECT_EQ(coat().currentFrame(), 6);
}

TEST_F(ColourRubSceneTest, TheHintComesBackInAPauseAndEachMoveCountsOnce) {
    start(3);
    EXPECT_EQ(player.scene().clip("outMC").currentFrame(), 3);
    tapInList("conter.a7");
    // From frame 1 this stops just short of a full coat, and the single move below completes it.
    rub(coat().totalFrames() - 3);
    EXPECT_FALSE(player.hinting());
    player.tick(40);
    EXPECT_TRUE(player.hinting());
    EXPECT_EQ(player.scene().currentFrame(), 1);

    rub(1);
    player.waitForArming(11);
    EXPECT_EQ(coat().currentFrame(), 1);
    EXPECT_TRUE(cursor().empty());
}

TEST_F(ColourRubSceneTest, SevenTurnsEndTheSceneAndLetGoOfTheKnife) {
    start(2);
    player.playScene();
    EXPECT_EQ(player.count("sound", "win2"), 7);
    EXPECT_EQ(player.scene().currentFrame(), 71);
    EXPECT_EQ(player.stage().carried(), nullptr);
}

}  // namespace
