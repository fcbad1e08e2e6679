/*
 * Plays the cutting scene with each pattern and checks the stored choices, the number of cuts and
 * the state it rests in. A second test clicks both chocolate sheets in turn, where the first must
 * win.
 */
#include <gtest/gtest.h>

#include "players/StepPlayer.h"
#include "quarnel/DataVo.h"

namespace {

TEST(CuttingScene, EachPatternTakesItsLinesAndThenRests) {
    for (const auto [pattern, lines] : {std::array{1, 12}, {2, 14}, {3, 10}}) {
        players::StepPlayer player;
        // The start values differ from the ones played, so that old data cannot satisfy the
        // checks.
        player.startAt(stepgame::cuttingFrame, {.chocolate = 2, .pattern = pattern % 3 + 1});
        player.playScene({.chocolate = 1, .pattern = pattern});
        EXPECT_EQ(quarnel::DataVo::instance().selectSQIndex, 1);
        EXPECT_EQ(quarnel::DataVo::instance().selectBowIndex, pattern);
        EXPECT_EQ(player.count("sound", "QIE"), lines);

        player.tick(60);
        // Pattern 1 has 12 cuts and must stay on frame 15.
        EXPECT_EQ(player.scene().clip("holder.pattern").currentFrame(), lines + 3);
        EXPECT_EQ(player.stage().carried(), nullptr);
    }
}

TEST(CuttingScene, OnlyTheFirstClickChooses) {
    players::StepPlayer player;
    player.startAt(stepgame::cuttingFrame);
    player.waitForArming(13);
    // Both points are taken before the first click can change the scene.
    const engine::Point white = player.pointOn(player.inScene("mc1"));
    const engine::Point dark = player.pointOn(player.inScene("mc2"));
    for (engine::Point sheet : {dark, white}) {
        player.press(sheet);
        player.release();
    }
    player.waitForArming(34);
    EXPECT_EQ(quarnel::DataVo::instance().selectSQIndex, 2);
    EXPECT_EQ(player.scene().clip("showMC").currentFrame(), 2);
}

}  // namespace
