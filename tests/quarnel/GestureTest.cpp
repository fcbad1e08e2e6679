/*
 * Checks the gesture helpers with a scripted pointer: cutting along a line of segments, rubbing a
 * spot, and leaning while being swung. The helpers watch the stage themselves, so a test only
 * hands them a clip with setData(), lets act() play a short script, and then reads the clip's
 * frame or the number of calls to the callback.
 */
#include <gtest/gtest.h>

#include "players/Player.h"
#include "quarnel/ShakeHelp.h"
#include "quarnel/help/CircleMoveHelp.h"
#include "quarnel/help/LineCutHelp.h"

using namespace engine;
using namespace quarnel;

namespace {

class GestureTest : public testing::Test, public Tracked {
protected:
    // The clip is placed in a holder of two frames because a finished cut sets the clip's parent
    // playing, and a test has to be able to see that.
    Clip& place(const Timeline& t) {
        Timeline holder("Holder", 2);
        holder.add("clip", t);
        return player.stage().emplace<Clip>(holder).clip("clip");
    }

    /// Segments side by side, placed out of order.
    Clip& line(int segments) {
        Timeline t;
        for (int i = segments - 1; i >= 0; --i) {
            t.add("mc_" + std::to_string(i), group({zone(100, 100)})).at(100 + 100 * i, 100);
        }
        return place(t);
    }

    /// '(' presses, ')' releases, and a digit moves over that segment.
    void act(std::string_view script) {
        for (char step : script) {
            // Presses far from the segments, so the press itself touches none of them and only the
            // moves that follow count.
            if (step == '(') player.press(Point{900, 600});
            if (step == ')') player.release();
            // Digit 2 moves to x 300, for example. The y alternates between 100 and 101, so a
            // repeated digit such as 000 is still three real moves.
            if (std::isdigit(step)) player.stage().move({100.0 + 100 * (step - '0'), 100.0 + ++moves % 2});
        }
    }

    Callback counted() {
        return Callback(*this, [this] { ++finished; });
    }

    players::Player player;
    int moves = 0;
    int finished = 0;
};

struct Stroke {
    const char* name;
    int segments;
    bool isDouble;
    const char* script;
    int cuts;
};

class LineCutTest : public GestureTest, public testing::WithParamInterface<Stroke> {};

TEST_P(LineCutTest, CutsOnlyForAWholeStroke) {
    help::LineCutHelp cut;
    cut.setIsDoubleLine(GetParam().isDouble);
    cut.setData(line(GetParam().segments), counted());
    act(GetParam().script);
    EXPECT_EQ(finished, GetParam().cuts);
    EXPECT_EQ(player.count("sound", "QIE"), GetParam().cuts);
}

// The first segment touched after a press picks the direction: 0 means forward, another one
// backward. So (10123 waits for segment 3 and finds it too late, while (103210 gets its 3, 2, 1,
// 0. A segment out of turn is passed over: in (01323 the first 3 is ignored, then 2 and 3 complete
// the stroke. A release forgets both progress and direction, and a single line accepts only the
// forward one.
const Stroke strokes[] = {
    {"Forward", 4, true, "(0123", 1},
    {"Backward", 4, true, "(3210", 1},
    {"OneSegment", 1, true, "(0", 1},
    {"NotPressed", 4, true, "0123", 0},
    {"FromTheMiddleGoesBackward", 4, true, "(10123", 0},
    {"FromTheMiddleAndBackFromTheEnd", 4, true, "(103210", 1},
    {"SingleLineBackward", 4, false, "(3210", 0},
    {"SingleLineWaitsForItsStart", 4, false, "(210123", 1},
    {"SkippedSegmentStalls", 4, true, "(013", 0},
    {"SkippedSegmentMadeUp", 4, true, "(01323", 1},
    {"ReleaseLosesProgress", 4, true, "(012)(3", 0},
    {"DirectionIsChosenAgain", 4, true, "(01)(3210", 1},
    {"OnlyOnce", 4, true, "(0123)(0123", 1},
};

INSTANTIATE_TEST_SUITE_P(Strokes, LineCutTest, testing::ValuesIn(strokes),
                         [](const auto& info) { return info.param.name; });

TEST_F(GestureTest, TheNextLineNeedsAFreshPress) {
    help::LineCutHelp cut;
    Clip& clip = line(2);
    cut.setData(clip);
    const Clip& holder = *clip.ancestor<Clip>();
    EXPECT_FALSE(holder.playing());
    act("(01");
    EXPECT_TRUE(holder.playing());

    // The pointer is still down from the first cut. The same moves must not cut the new line until
    // there has been a release and another press.
    cut.setData(clip);
    act("01");
    EXPECT_FALSE(holder.playing());
    act(")(01");
    EXPECT_TRUE(holder.playing());
}

TEST_F(GestureTest, ARubCountsPressedMovesInTheSpotAndSurvivesReleases) {
    Timeline t("Circle", 5);
    t.add("aa", zone(100, 100)).until(4).at(100, 100);
    Clip& circle = place(t);
    help::CircleMoveHelp rub;
    rub.setData(circle, counted());

    // Two moves in the spot without a press and two pressed moves outside it: neither kind counts.
    act("00(33");
    EXPECT_EQ(circle.currentFrame(), 1);
    // Two pressed moves lead to frame 3, the two after the release count for nothing, and one
    // after the new press leads to frame 4.
    act("00)00(0");
    EXPECT_EQ(circle.currentFrame(), 4);
    // The first of these moves reaches frame 5, where aa is no longer there; the other two must
    // not finish a second time.
    act("000");
    EXPECT_EQ(finished, 1);

    rub.setData(circle, counted());
    EXPECT_EQ(circle.currentFrame(), 1);
}

TEST_F(GestureTest, APressOnADialogRubsNothingBehindIt) {
    Timeline t("Circle", 5);
    t.add("aa", zone(100, 100)).at(100, 100);
    Clip& circle = place(t);
    help::CircleMoveHelp rub;
    rub.setData(circle);
    // Covers the whole stage in the dialog tier, so both the press and the moves fall on it.
    // Hidden, it must let them through again.
    Node& dialog = player.stage().add(group({zone(stageRect)}).create());
    dialog.setTier(Tier::Dialog);

    act("(000)");
    EXPECT_EQ(circle.currentFrame(), 1);
    dialog.visible = false;
    act("(0");
    EXPECT_EQ(circle.currentFrame(), 2);
}

TEST_F(GestureTest, ASwungObjectLeansIntoItsMotionAndComesUpright) {
    Node& spoon = player.stage().emplace<Node>();
    ShakeHelp& swing = ShakeHelp::getInstance();
    swing.setShakeData(spoon);
    spoon.setX(43.75);
    player.tick();
    EXPECT_NEAR(spoon.rotation(), 45, 0.01);
    player.tick(40);
    EXPECT_NEAR(spoon.rotation(), 0, 0.01);

    // The same distance the other way leans it to -45. After stop() nothing rights it any more, so
    // 40 frames later it still leans.
    spoon.setX(0);
    player.tick();
    swing.stop();
    player.tick(40);
    EXPECT_NEAR(spoon.rotation(), -45, 0.01);
}

}  // namespace
