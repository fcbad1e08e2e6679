/*
 * Plays the whole game from the menu to the saved picture, once for every pair of cream and
 * pattern. The choices must arrive in DataVo, in the frames of the final cake and in the picture.
 * Another test plays two games in one run and compares their sounds, to show that replay leaves no
 * handlers or decoration behind.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Bitmap.h"
#include "players/StepPlayer.h"
#include "quarnel/DataVo.h"

using namespace engine;
using namespace stepgame;
using players::StepChoices;
using quarnel::DataVo;

namespace {

class WholeGameTest : public testing::Test {
protected:
    WholeGameTest() { player.startAtMenu(); }

    Bitmap savePicture() {
        player.tap("root.main.btnSave");
        player.tick(2);
        std::stringstream bytes;
        bytes << std::ifstream(player.dataDir() / "traceImg.jpg", std::ios::binary).rdbuf();
        // A fatal assertion is not allowed in a function that returns a value, and value() throws
        // if decoding fails.
        EXPECT_TRUE(bytes.str().starts_with("\xFF\xD8\xFF"));
        return Bitmap::decode(bytes.str()).value();
    }

    /// The looks of the final cake's five categories.
    std::array<int, 5> decoration() {
        const auto frameOf = [&](const char* piece) {
            return player.clip("root.main.Show").clip(piece).currentFrame();
        };
        return {frameOf("outMC.mc.LV0"), frameOf("outMC.mc.LV1"), frameOf("outMC.mc.LV2"), frameOf("LV3"),
                frameOf("LV4")};
    }

    players::StepPlayer player;
};

/// Of every eighth pixel each way in the area.
int pixelsThatDiffer(const Bitmap& a, const Bitmap& b, const Rect& area) {
    int count = 0;
    // For the cake area of 480 by 180 this compares 60 columns and 23 rows, 1380 pixels in all.
    for (int y = area.y; y < area.bottom(); y += 8) {
        for (int x = area.x; x < area.right(); x += 8) count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

class EveryCakeTest : public WholeGameTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EveryCakeTest, IsMadeFromTheMenuToItsSavedPicture) {
    const auto [cream, pattern] = GetParam();
    // Numbers the nine pairs from 1 to 9, so cream 2 with pattern 3 is 6.
    const int variant = 3 * (cream - 1) + pattern;
    // Variant 6 gives chocolate 1 and the items 6, 7, 9, 8 and 2. For all nine variants the items
    // stay within the 12, 12, 12, 11 and 5 on offer.
    const StepChoices choices{
        cream, 1 + variant % 2, pattern, {variant, 13 - variant, 3 + variant, 2 + variant, 1 + variant % 5}};
    player.chooseStepGame();
    player.playToTheEnd(choices);

    ASSERT_EQ(player.container().currentFrame(), finalFrame);
    EXPECT_EQ(DataVo::instance().selectColorIndex, cream);
    EXPECT_EQ(DataVo::instance().selectSQIndex, choices.chocolate);
    EXPECT_EQ(DataVo::instance().selectBowIndex, pattern);
    EXPECT_EQ(decoration(), choices.decoration);

    // Lets the confetti finish before the picture is taken.
    player.tick(110);
    const Bitmap saved = savePicture();
    ASSERT_EQ(saved.width(), 1280);
    ASSERT_EQ(saved.height(), 768);
    Bitmap cakeAlone(1280, 768, 0xFFFFFF);
    cakeAlone.draw(player.node("root.main.Show"));
    // The same lossy round trip as for the saved file makes an exact comparison possible.
    cakeAlone = Bitmap::decode(cakeAlone.toJpeg(100)).value();
    EXPECT_EQ(pixelsThatDiffer(saved, cakeAlone, {400, 580, 480, 180}), 0);
    for (const char* button : {"btnSave", "btnReplay", "btnMore"}) {
        // Where a button stands on the screen the picture must show just the cake or the
        // background.
        EXPECT_EQ(pixelsThatDiffer(saved, cakeAlone, player.container().child(button).stageBox()), 0)
            << button;
    }
}

// Range leaves out its end, so both values run from 1 to 3.
INSTANTIATE_TEST_SUITE_P(CreamAndPattern, EveryCakeTest,
                         testing::Combine(testing::Range(1, 4), testing::Range(1, 4)));

TEST_F(WholeGameTest, ReplayLeadsToACleanSecondGame) {
    const auto playAGame = [&](const StepChoices& choices) {
        // Forgets the sounds of the game before, so that each count covers one game.
        player.happenings().clear();
        player.playToTheEnd(choices);
        return std::pair(player.count("sound", "Tan"), player.count("sound", "QIE"));
    };
    player.chooseStepGame();
    const auto firstSounds = playAGame({.cream = 2, .pattern = 3});
    player.tap("root.main.btnReplay");
    player.tap("root.title_mc.btnPlay");
    player.chooseStepGame();

    EXPECT_EQ(player.container().currentFrame(), fridgeFrame);
    EXPECT_FALSE(player.won());
    // Replay resets the decoration to none, while the cream of the first game stays stored until a
    // new one is chosen.
    EXPECT_EQ(DataVo::instance().data["LV0"], 13);
    EXPECT_EQ(DataVo::instance().selectColorIndex, 2);

    // A handler left over from the first game would double a sound or skip a scene.
    EXPECT_EQ(playAGame({.cream = 1, .pattern = 3, .decoration = {}}), firstSounds);
    // With no decoration chosen each category shows the frame after its last item.
    EXPECT_EQ(decoration(), (std::array{13, 13, 13, 12, 6}));
}

}  // namespace
