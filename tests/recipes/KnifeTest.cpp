/*
 * Checks cutting with the knife, from whole stages down to the hit test on drawn shapes. The
 * CutLine fixture carries the knife to the butter and waits for the first dot; its tests then move
 * the pointer over numbered dots and watch the butter's frame and the drawn line. The HitTest test
 * needs no recipe and compares two plain rectangles on an empty game.
 */
#include <gtest/gtest.h>

#include "engine/Drawing.h"
#include "players/RecipePlayer.h"
#include "recipes/knife/HitTest.h"

namespace {

using engine::Point;
using engine::Rect;
using players::RecipePlayer;
using recipes::HitTest;

TEST(Knife, EachRecipeCutsItsSegmentsAndPoursThePieces) {
    for (const auto& [level, cuts] : {std::pair{4, 3}, {43, 4}}) {
        SCOPED_TRACE(level);
        RecipePlayer player;
        player.missesFirst = true;
        player.startAt(level);
        player.playUntil(level + 2);
        EXPECT_EQ(player.count("sound", "cut"), cuts);
        EXPECT_EQ(player.stage().find("root.drawingPen"), nullptr);
    }
}

class CutLine : public testing::Test {
protected:
    CutLine() {
        player.startAt(4);
        player.carry("knife_mc", "butter_cut.hit");
        player.waitUntilPressable("root.symbol_mc.mc1.a1");
    }

    Point dot(int number) {
        return player.node(engine::numbered("root.symbol_mc.mc1.a", number)).toStage({});
    }
    bool isCut() { return player.clip("root.butter_cut").currentFrame() > 26; }
    bool lineShows() { return !player.stage().child<engine::Drawing>("root.drawingPen").blank(); }

    /// Presses on the first dot and jumps to the others.
    void visit(const std::vector<int>& dots) {
        // A pointer that is already down stays down, so a second visit continues the same stroke
        // instead of starting a new one.
        if (!player.stage().pointerDown()) player.press(dot(dots.front()));
        for (int number : dots) player.glideTo(dot(number), 1);
    }

    RecipePlayer player;
};

TEST_F(CutLine, DotsCountOnlyInTheirOrder) {
    // Of these five, the 1 and the last 2 count: the first 3 and 2 come before dot 1, and the next
    // 3 comes before dot 2. The 3 visited below then completes the cut.
    visit({3, 2, 1, 3, 2});
    EXPECT_FALSE(isCut());
    EXPECT_TRUE(lineShows());
    visit({3});
    EXPECT_TRUE(isCut());
    EXPECT_FALSE(lineShows());
    EXPECT_EQ(player.stage().carried(), nullptr);
}

TEST_F(CutLine, LettingGoStartsTheSegmentAfresh) {
    visit({1, 2});
    EXPECT_FALSE(player.shown("root.hand_mc"));
    player.release();
    EXPECT_FALSE(lineShows());
    EXPECT_TRUE(player.shown("root.hand_mc"));
    visit({3});
    EXPECT_FALSE(isCut());
}

TEST_F(CutLine, TheCornerOfADotsBoxIsNotTheDot) {
    visit({1, 2});
    // An offset of 52 both ways still lets the two boxes meet, but what they draw doesn't touch.
    player.glideTo(dot(3) + Point{52, 52}, 1);
    ASSERT_TRUE(player.node("root.tmpmc").boxMeets(player.node("root.symbol_mc.mc1.a3")));
    EXPECT_FALSE(isCut());
}

TEST_F(CutLine, AStrokeThatEndsBetweenTwoFramesCounts) {
    visit({1, 2});
    // The release itself carries the pointer to the third dot, with no frame in between to notice
    // it there.
    player.stage().release(dot(3));
    EXPECT_TRUE(isCut());
}

TEST(HitTest, FindsWhatBothObjectsDraw) {
    players::Player game;
    engine::Node& still = game.stage().add(engine::zone(Rect{100, 100, 40, 40}).create());
    engine::Node& moved = game.stage().add(engine::zone(Rect{0, 0, 20, 20}).create());

    moved.setPosition({130, 110});
    for (const double accuracy : {1.0, 0.5, 2.0}) {
        // One spans x 100 to 140 and the other 130 to 150, which leaves 10; in y, 110 to 130 lies
        // wholly inside, which leaves 20. The accuracy must not change the result.
        EXPECT_EQ(HitTest::complexIntersectionRectangle(still, moved, accuracy), (Rect{130, 110, 10, 20}));
    }
    // The overlap is now 140 - 139.5 = 0.5 wide: under one pixel at accuracy 1, but two pixels at
    // accuracy 4.
    moved.setPosition({139.5, 110});
    EXPECT_FALSE(HitTest::complexHitTestObject(still, moved)) << "less than a pixel";
    EXPECT_TRUE(HitTest::complexHitTestObject(still, moved, 4));

    EXPECT_FALSE(HitTest::complexHitTestObject(still, *engine::zone(400, 400).create()))
        << "not on the stage";
    EXPECT_THROW(HitTest::complexHitTestObject(still, moved, 0), HitTest::InvalidAccuracy);
}

}  // namespace
