/*
 * Checks how the container moves between steps: by the next button, by requests sent as events and
 * past the loading screen. The tests compare its frame before and after, since each step has a
 * frame of its own. Waiting or tapping elsewhere must never advance it.
 */
#include <gtest/gtest.h>

#include "players/StepPlayer.h"
#include "quarnel/API.h"
#include "quarnel/MusicController.h"

using namespace engine;
using namespace stepgame;
using namespace quarnel;

namespace {

class StepContainerTest : public testing::Test, public Tracked {
protected:
    void winTheFridge() {
        player.startAt(fridgeFrame);
        player.playScene();
        player.tick(15);
    }

    int frame() { return player.container().currentFrame(); }

    players::StepPlayer player;
};

TEST_F(StepContainerTest, RapidPressesOnNextMoveOnOnceAndSilenceTheScene) {
    winTheFridge();
    // The point is taken once, so later presses hit the same spot even after the overlay has gone.
    const Point next = player.pointOn("root.main.win.nextBtn");
    ASSERT_TRUE(music().isActive("win2"));
    for (int press = 0; press < 5; ++press) {
        player.press(next);
        player.release();
    }
    // Each extra press that counted would lead beyond the slicing step.
    EXPECT_EQ(frame(), slicingFrame);
    EXPECT_FALSE(player.won());
    EXPECT_FALSE(music().isActive("win2"));
}

TEST_F(StepContainerTest, TheOverlayWaitsForNextAndOffersMoreGames) {
    winTheFridge();
    int asked = 0;
    API::eventListener().add(GameType::MORE_GAME, *this, [&] { ++asked; });
    player.tap(Point{640, 130});
    // Neither the tap nor 400 ticks may close the overlay.
    player.tick(400);
    EXPECT_TRUE(player.pressable("root.main.win.btnMoreGame"));
    player.tap("root.main.win.btnMoreGame");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(frame(), fridgeFrame);
}

TEST_F(StepContainerTest, AStepThatDoesNotExistIsIgnored) {
    player.startAt(eggFrame);
    // Covers a negative number, some between or just past valid steps and one far beyond.
    for (int step : {-1, 12, 14, 15, 99}) {
        player.runtime().run([&] { API::eventListener().send(GameType::NEXT_GAME, step); });
        EXPECT_EQ(frame(), eggFrame) << step;
    }
}

TEST_F(StepContainerTest, TheMidLoadingScreenWaitsForItsButton) {
    player.startAt(decorationFrame);
    player.tap(Point{200, 400});
    player.tick(200);
    // The tap beside the button and the 200 ticks must leave the screen up.
    EXPECT_TRUE(player.shown("root.main.midLoading"));
    player.tap(player.pointOn("root.main.midLoading.nextbtn"));
    EXPECT_FALSE(player.shown("root.main.midLoading"));
    EXPECT_EQ(frame(), decorationFrame);
}

}  // namespace
