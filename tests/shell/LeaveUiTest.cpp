/*
 * Sends keys and activation notices to the running game and checks which of two faces, the exit
 * dialog or the resume overlay, answers them. The count of running music loops and the ad banner
 * show what each face does to the game beneath it.
 */
#include "ShellTest.h"
#include "halvane/HalVane.h"

namespace shell {
namespace {

using engine::Key;
using halvane::HalVane;
using Leaving = ShellTest;

TEST_F(Leaving, BackAndMenuAskAndOnlyYesQuits) {
    reachMenu();
    for (Key key : {Key::Back, Key::Menu}) {
        player.runtime().key(key);
        EXPECT_TRUE(exitShown());
        EXPECT_FALSE(player.pressable("root.mute_mc"));
        player.tap("leaveui.leave_ui.leaveui_no");
        EXPECT_FALSE(exitShown());
        EXPECT_EQ(screen(), "level_select") << "the tap must not reach the menu beneath";
    }
    // Asking twice neither stopped the music nor started a second loop.
    EXPECT_EQ(musicLoops(), 1);
    EXPECT_EQ(player.count("quit", ""), 0);

    player.runtime().key(Key::Back);
    player.tap("leaveui.leave_ui.leaveui_yes");
    EXPECT_EQ(player.count("quit", ""), 1);
}

TEST_F(Leaving, SearchDoesNothingAndOtherKeysSilence) {
    reachPlayPage();
    player.runtime().key(Key::Search);
    EXPECT_EQ(musicLoops(), 1);
    player.runtime().key(Key::Other);
    EXPECT_EQ(musicLoops(), 0);
    EXPECT_FALSE(exitShown());
}

TEST_F(Leaving, TheResumeOverlayStaysUntilItIsTapped) {
    reachPlayPage();
    leaveApp();
    returnToApp();
    // Sixty ticks after the return the overlay is still there, so it does not go away with time.
    player.tick(60);
    EXPECT_TRUE(resumeShown());
    EXPECT_EQ(musicLoops(), 0);
    player.tap("leaveui.resume_ui");
    EXPECT_FALSE(resumeShown());
    EXPECT_EQ(musicLoops(), 1);
}

TEST_F(Leaving, TheFacesGiveWayToEachOtherOverNoBanner) {
    withAds();
    reachPlayPage();
    // The order matters: the exit dialog is open when the app is left, and the resume overlay is
    // open when Back is pressed, so each face has to replace the other once.
    player.runtime().key(Key::Back);
    leaveApp();
    EXPECT_TRUE(resumeShown() && !exitShown());
    returnToApp();
    player.runtime().key(Key::Back);
    EXPECT_TRUE(exitShown() && !resumeShown());
    EXPECT_FALSE(ads.bannerShown);
    EXPECT_EQ(player.node("leaveui").position(), (engine::Point{64, 37}));

    player.tap("leaveui.leave_ui.leaveui_no");
    EXPECT_TRUE(ads.bannerShown);
    EXPECT_EQ(musicLoops(), 0) << "only the resume tap brings the music back";
}

TEST_F(Leaving, ATripToTheStoreIsExcusedOnce) {
    reachPlayPage();
    for (auto click : {HalVane::MOREAPPS_CLICKED, HalVane::BANNER_CLICKED}) {
        // The click itself stops the music. The absence that follows brings no overlay, and the
        // return restarts the music without a tap.
        raise(HalVane::DISPACHER(), click);
        EXPECT_EQ(musicLoops(), 0);
        leaveApp();
        EXPECT_FALSE(resumeShown());
        returnToApp();
        EXPECT_EQ(musicLoops(), 1);
    }
    raise(HalVane::DISPACHER(), HalVane::BANNER_CLICKED);
    leaveApp();
    // One click excuses one absence. The second notice, with no new click before it, is treated as
    // an ordinary departure and brings the overlay.
    leaveApp();
    returnToApp();
    EXPECT_TRUE(resumeShown());
    EXPECT_EQ(musicLoops(), 0);
}

}  // namespace
}  // namespace shell
