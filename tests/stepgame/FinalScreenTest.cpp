/*
 * Decorates a cake, then checks the final screen, the picture it saves and the way back to the
 * menu. Saving goes through the screen's button and a dialog the player object answers, and the
 * result is read back from the data directory. The tests cover a good save, a cancelled one and a
 * failed one, where only the failure may show the notice.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Bitmap.h"
#include "players/StepPlayer.h"

using namespace engine;
using namespace stepgame;
namespace fs = std::filesystem;

namespace {

class FinalScreenTest : public testing::Test {
protected:
    FinalScreenTest() {
        player.startAt(decorationFrame);
        // The third category gets 0, which means no item.
        player.playScene({.decoration = {8, 2, 0, 11, 5}});
    }

    void save() {
        player.tap("root.main.btnSave");
        player.tick(2);
    }

    fs::path file() { return player.dataDir() / "traceImg.jpg"; }
    bool complains() { return player.shown("root.main.guide.notice"); }
    int frameOf(const std::string& piece) { return player.clip("root.main.Show." + piece).currentFrame(); }

    std::vector<fs::path> filesOfThePicture() {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(player.dataDir())) {
            // Matches part of the name, so leftover partial files count too, while a directory in
            // the picture's place does not.
            if (entry.is_regular_file() &&
                entry.path().filename().string().find("traceImg") != std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    players::StepPlayer player;
};

TEST_F(FinalScreenTest, TheCakeShowsEachChoice) {
    const std::pair<const char*, int> pieces[]{
        {"outMC.mc.LV0_top", 8}, {"outMC.mc.LV1", 2}, {"outMC.mc.LV1_plate", 2},
        {"outMC.mc.LV2", 13},    {"LV3", 11},         {"LV4", 5}};
    for (const auto& [piece, frame] : pieces) EXPECT_EQ(frameOf(piece), frame) << piece;
    EXPECT_FALSE(player.shown("root.main.Show.outMC.mc.LV0"));
    EXPECT_EQ(player.clip("root.star_mcc").currentFrame(), 2);
    EXPECT_EQ(player.count("sound", "Xiao"), 1);
    EXPECT_TRUE(player.hinting());
}

TEST_F(FinalScreenTest, TheSavedPictureIsTheCakeWithoutButtonsOrHand) {
    // Past the confetti, with the hand on the camera.
    player.tick(110);
    save();
    std::stringstream bytes;
    bytes << std::ifstream(file(), std::ios::binary).rdbuf();
    // Every JPEG file starts with these three bytes.
    ASSERT_TRUE(bytes.str().starts_with("\xFF\xD8\xFF"));
    const auto saved = Bitmap::decode(bytes.str());
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->width(), 1280);
    ASSERT_EQ(saved->height(), 768);

    Bitmap cake(1280, 768, 0xFFFFFF);
    cake.draw(player.node("root.main.Show"));
    // JPEG is lossy, so the reference takes the same round trip before pixels are compared
    // exactly.
    cake = *Bitmap::decode(cake.toJpeg(100));
    // Stars and twinkles may differ between the two drawings, so x from 250 to 1030 and y down to
    // 560 are left out.
    const Rect starsAndTwinkles{250, 0, 780, 560};
    int strayPixels = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1280; ++x) {
            if (!starsAndTwinkles.contains({1.0 * x, 1.0 * y}))
                strayPixels += saved->pixel(x, y) != cake.pixel(x, y);
        }
    }
    EXPECT_EQ(strayPixels, 0);
    // The buttons are missing from the picture only and must be back on the screen.
    for (const char* button :
         {"root.main.btnSave", "root.main.btnReplay", "root.main.btnMore", "root.mute_mc"})
        EXPECT_TRUE(player.shown(button)) << button;
    EXPECT_FALSE(complains());
}

TEST_F(FinalScreenTest, ACancelledDialogWritesNothing) {
    player.cancelSaves(true);
    save();
    EXPECT_TRUE(filesOfThePicture().empty());
    EXPECT_FALSE(complains());
}

TEST_F(FinalScreenTest, AFailedSaveSaysSoUntilOneSucceeds) {
    // A directory that is not empty occupies the file's path, so the picture cannot be written
    // there.
    fs::create_directories(file() / "in the way");
    save();
    ASSERT_TRUE(complains());
    EXPECT_EQ(player.stage().child<TextField>("root.main.guide.notice.txt").text(),
              "The picture could not be saved");
    EXPECT_TRUE(filesOfThePicture().empty());

    // Clears the path, after which a save must work and take the notice away.
    fs::remove_all(file());
    save();
    EXPECT_FALSE(complains());
    EXPECT_EQ(filesOfThePicture(), std::vector{file()});
}

TEST_F(FinalScreenTest, ReplayEndsTheGameAndItsCelebration) {
    player.tap("root.main.btnReplay");
    player.waitForLabel("play_page");
    EXPECT_FALSE(player.stage().find("root.main"));
    // Frame 2 was the celebration, so frame 1 means it has stopped.
    EXPECT_EQ(player.clip("root.star_mcc").currentFrame(), 1);
}

}  // namespace
