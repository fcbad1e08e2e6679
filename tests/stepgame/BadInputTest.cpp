/*
 * Plays scenes with disturbed input and checks that each can still be finished, keeps offering
 * hints and leaves nothing behind. The suite's parameter is both the starting frame and the seed
 * of the random strokes. Disturbances come from two helpers, the exit dialog answered with no and
 * a switch away from the game, which the tests weave into gestures.
 */
#include <random>

#include <gtest/gtest.h>

#include "players/StepPlayer.h"
#include "quarnel/MusicController.h"

using namespace engine;
using namespace stepgame;

namespace {

class BadInputTest : public testing::TestWithParam<int> {
protected:
    BadInputTest() { player.startAt(static_cast<StepFrame>(GetParam())); }

    void escapeAndStay() {
        player.runtime().key(Key::Back);
        player.tick(3);
        player.release();
        player.tap("leaveui.leave_ui.leaveui_no");
    }

    void leaveAndComeBack() {
        player.runtime().notify(events::deactivate);
        player.tick(3);
        player.runtime().notify(events::activate);
        player.tap("leaveui.resume_ui");
    }

    players::StepPlayer player;
};

TEST_P(BadInputTest, TheSceneCanBeFinishedThoughEveryGestureIsFirstBrokenOff) {
    int count = 0;
    player.interruption = [&] {
        // Calls 1, 4, 7 open the dialog, calls 2, 5, 8 leave the game, and every third gesture
        // goes undisturbed.
        if (++count % 3 == 1) escapeAndStay();
        if (count % 3 == 2) leaveAndComeBack();
    };
    player.playScene();
}

TEST_P(BadInputTest, AScribblingChildAlwaysHasAHintToFollow) {
    std::mt19937 dice(GetParam());
    // Gives x from -60 to 1339 and y from -40 to 819, so some points miss the 1280 by 768 stage.
    const auto anywhere = [&] { return Point{dice() % 1400 - 60.0, dice() % 860 - 40.0}; };
    for (int stroke = 1; stroke <= 400 && !player.won(); ++stroke) {
        player.press(anywhere());
        for (auto legs = dice() % 3; legs > 0; --legs) player.glideTo(anywhere(), 4);
        // The pointer is still down here, so the dialog cuts into the stroke.
        if (stroke % 23 == 0) escapeAndStay();
        if (stroke % 31 == 0) leaveAndComeBack();
        player.release();
        if (stroke % 5 == 0)
            player.waitUntil(
                "a moving hint", [&] { return player.hinting(); }, 120);
    }
}

TEST_P(BadInputTest, NothingOfTheSceneOutlivesNext) {
    player.playScene();
    // A weak reference turns false once the scene is destroyed.
    const Weak<Clip> scene = &player.scene();
    player.press(player.pointOn("root.main.win.nextBtn"));
    EXPECT_FALSE(scene);
    EXPECT_FALSE(player.stage().listens(events::move));
    EXPECT_FALSE(player.stage().listens(events::release));
    for (const char* sound : {"Yeti", "Dao", "Jidan", "JiaoBan"})
        EXPECT_FALSE(quarnel::music().isActive(sound));
}

// The end of the range is exclusive, so decorationFrame is left out.
INSTANTIATE_TEST_SUITE_P(Scenes, BadInputTest, testing::Range<int>(fridgeFrame, decorationFrame));

}  // namespace
