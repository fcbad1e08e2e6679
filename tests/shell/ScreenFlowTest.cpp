/*
 * Follows the player from the intro through the play page, the menu and the modes to the end
 * screen and back, with and without ads. Labels of the root clip tell which screen is up, and the
 * counts of music loops tell whether a wait is silent and whether the music returns once. Jumps to
 * a frame replace long play where only the screen after it matters. The last test works without
 * the fixture, since it needs two players in turn on the same saved data.
 */
#include "ShellTest.h"
#include "desktop/standins/StandInRating.h"
#include "shell/MidLoadingScreen.h"

namespace shell {
namespace {

using recipes::Recipe;

class Screens : public ShellTest {
protected:
    // Recipe A is entered by mode 2 and frame 30, recipe B by mode 3 and frame 56. The music is
    // muted on the way, so a loop that runs after the end screen must have been started again by
    // leaving it.
    void reachEndScreen(Recipe recipe) {
        reachMode(recipe == Recipe::A ? 2 : 3);
        player.tap("root.mute_mc");
        run([&] { game().gotoAndStop(recipe == Recipe::A ? 30 : 56); });
        player.tick(90);
        EXPECT_FALSE(player.pressable("root.play_again_btn"));
        player.node("root.hide_mc").visible = true;
        run([&] { game().showEndScreen(recipe); });
    }
};

TEST_F(Screens, PlayIsArmedAfterTheIntro) {
    player.start();
    player.waitForLabel("play_page");
    // The button is still dead after 39 ticks and works after the 40th.
    player.tick(39);
    EXPECT_FALSE(player.pressable(playButton));
    player.tick();
    // A press without a release is enough to move on to the menu.
    player.press(playButton);
    EXPECT_EQ(screen(), "level_select");
    EXPECT_EQ(player.count("sound", "bgsound"), 1) << "without ads the music plays on";
}

TEST_F(Screens, EachButtonStartsItsMode) {
    reachPlayPage();
    for (auto [button, firstFrame, effectsToggle] : {std::tuple{"root.lev1", "startFrame", false},
                                                     {"root.lev2", "level1", true},
                                                     {"root.lev3", "level41", true}}) {
        player.tap(playButton);
        EXPECT_FALSE(player.shown("root.effect_mc"));
        player.tap(button);
        player.tick(5);
        EXPECT_EQ(screen(), firstFrame);
        EXPECT_EQ(player.shown("root.effect_mc"), effectsToggle);
        // Goes back to the play page, where the next round expects to find the Play button.
        run([] { game().screen_fun1(); });
    }
}

TEST_F(Screens, PlayWaitsInSilenceForItsInterstitial) {
    withAds();
    reachPlayPage();
    player.tap(playButton);
    EXPECT_EQ(player.node("loadingAd").type(), "LoadingMc");
    player.tick(100);
    // An absence during the wait changes nothing: the game stays silent on the play page, and no
    // overlay covers the wait. Only after the interstitial is closed does an absence count again.
    leaveApp();
    returnToApp();
    EXPECT_EQ(screen(), "play_page");
    EXPECT_EQ(musicLoops(), 0);
    EXPECT_FALSE(resumeShown());

    closeInterstitial();
    EXPECT_EQ(screen(), "level_select");
    EXPECT_EQ(musicLoops(), 1);
    leaveApp();
    EXPECT_TRUE(resumeShown());
}

TEST_F(Screens, TheBreakBetweenStagesEndsOnceAndNeverWaitsInTheBackground) {
    withAds();
    reachMode(2);
    int stagesMoved = 0;
    const engine::Callback nextStage(game(), [&] { ++stagesMoved; });
    game().screenfunct(nextStage);
    EXPECT_EQ(stagesMoved, 0);
    EXPECT_EQ(player.node("loadingAd").type(), "LoadingMc3");
    // The failure already ends the break, so the closing notice that follows must not move the
    // stage a second time.
    ads.tell(AdNotice::Error);
    ads.tell(AdNotice::Closed);
    player.tick();
    EXPECT_EQ(stagesMoved, 1);

    leaveApp();
    // With the app in the background the callback runs within this call, without an ad notice or a
    // tick.
    game().screenfunct(nextStage);
    EXPECT_EQ(stagesMoved, 2);
    EXPECT_EQ(musicLoops(), 0);
}

TEST_F(Screens, TheStepGamesBreakEndsWithItsInterstitialOrItsButton) {
    withAds();
    reachMode(1);
    for (bool byButton : {false, true}) {
        // The name is what makes the paths under "root.break" find this screen.
        run([] { game().emplace<MidLoadingScreen>().name = "break"; });
        player.tick();
        EXPECT_EQ(musicLoops(), 0);
        if (byButton) {
            // The loading overlay is hidden by hand before the break's own button is used.
            player.node("loadingAd").visible = false;
            player.tap(player.pointOn("root.break.nextbtn"));
        } else {
            closeInterstitial();
            player.tick(45);
        }
        EXPECT_FALSE(player.shown("root.break"));
        EXPECT_EQ(musicLoops(), 1);
        EXPECT_FALSE(game().presence.preloaderActive);
        // A listener left behind would still react to a failed load after the break is over, so it
        // must be gone on both ways out.
        EXPECT_FALSE(game().adPoints.adMob().listens(ads::AdMobAsV3::FAILED_LOAD));
    }
}

TEST_F(Screens, AVisitToThePlayPageCountsOnlyAfterTheRatingCheck) {
    desktop::StandInRating rating;
    player.platform().rating = &rating;
    // The stored launches are set before the start. The first visit to the play page still shows
    // no rating dialog; leaving for the menu and coming back does.
    player.platform().stores.set("standin_rating", "launches", "2");
    withAds();
    reachPlayPage();
    EXPECT_FALSE(player.shown("standin"));
    run([] { game().gotoAndStop("level_select"); });
    run([] { game().screen_fun1(); });
    EXPECT_TRUE(player.shown("standin.standin_rate"));
}

TEST_F(Screens, PlayAgainLeadsToThePlayPageWithMusic) {
    reachEndScreen(Recipe::A);
    player.tick(25);
    EXPECT_FALSE(player.pressable("root.play_again_btn")) << "input is blocked while the buttons slide";
    // The star clip is on frame 2 while the end screen is up and must be on frame 1 once it is
    // left, or the next game would begin with it changed.
    EXPECT_EQ(player.clip("root.star_mcc").currentFrame(), 2);

    player.tap("root.play_again_btn");
    EXPECT_EQ(screen(), "play_page");
    EXPECT_EQ(player.clip("root.star_mcc").currentFrame(), 1);
    EXPECT_EQ(musicLoops(), 1);
}

TEST_F(Screens, AnotherGameLeadsToTheMenuWithMusic) {
    reachEndScreen(Recipe::B);
    player.tap("root.another_btn.another_game_btn");
    EXPECT_EQ(screen(), "level_select");
    EXPECT_EQ(player.clip("root.star_mcc").currentFrame(), 1);
    EXPECT_EQ(musicLoops(), 1);
}

TEST_F(Screens, ACachedInterstitialOnTheEndScreenNeedsNoResumeTap) {
    support::ScriptedSecondAds network;
    // Set before the start, like the main ads, so the game knows both services when it reaches the
    // end screen.
    player.platform().secondAds = &network;
    withAds();
    reachEndScreen(Recipe::A);
    EXPECT_EQ(network.shows, 1);
    // The second network's interstitial has just been shown, so this departure is put down to it:
    // no overlay appears, and the banner stays hidden.
    leaveApp();
    EXPECT_FALSE(resumeShown());
    EXPECT_FALSE(ads.bannerShown);
}

TEST(Language, ChosenByTouchItRelabelsPlayAndSurvivesARestart) {
    const auto caption = [](players::Player& player) {
        // Waits until the button can be pressed, so the caption is read on the finished play page.
        player.waitUntilPressable("root.title_mc.btnPlay");
        return player.stage().child<engine::TextField>("root.title_mc.btnPlay.pulse.look.label.txt").text();
    };
    // The process number keeps test runs that go on at the same time out of each other's saved
    // data.
    const headless::Options options{.dataDir = std::filesystem::path(testing::TempDir()) /
                                               ("kitchen-language-" + std::to_string(getpid()))};
    {
        // The block ends this player before the next one opens the same directory, so the second
        // can know the language only from what was saved.
        players::Player player(options);
        player.start();
        EXPECT_EQ(caption(player), "PLAY");
        player.tap(player.pointIn("root.language_mc.locBox.flag"));
        // Gives the popup three ticks to open before an entry in it is touched.
        player.tick(3);
        player.tap(player.pointIn("root.language_mc.locBox.popup.de"));
        EXPECT_EQ(caption(player), "SPIELEN");
    }
    {
        players::Player player(options);
        player.start();
        EXPECT_EQ(caption(player), "SPIELEN");
    }
    std::filesystem::remove_all(options.dataDir);
}

}  // namespace
}  // namespace shell
