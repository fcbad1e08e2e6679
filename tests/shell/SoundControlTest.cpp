/*
 * Checks the rules for music, effects and special loops by counting the starts and stops that the
 * player heard. Mute and the effects toggle are separate switches, and what mute does depends on
 * the mode that is entered.
 */
#include "ShellTest.h"

namespace shell {
namespace {

using Sound = ShellTest;

TEST_F(Sound, OnlyOneMusicLoopEverPlays) {
    player.start();
    game().sound.activateSound(true);
    EXPECT_EQ(musicLoops(), 0) << "there is no music before the play page";
    player.waitForLabel("play_page");
    game().sound.activateSound(true);
    // The music was started twice but only one loop is left, so the second start stopped the
    // first.
    EXPECT_EQ(player.count("sound", "bgsound"), 2);
    EXPECT_EQ(musicLoops(), 1);
}

TEST_F(Sound, MutingARecipeKeepsItsEffectsAndOutlastsAnAbsence) {
    reachMode(2);
    player.tap("root.mute_mc");
    game().playsound("drop");
    EXPECT_EQ(player.count("sound", "drop"), 1);
    // In a recipe mute ends the music loop and leaves the engine's volume alone, so effects are
    // still heard.
    EXPECT_EQ(engine::sounds().volume(), 1);

    leaveApp();
    returnToApp();
    player.tap("leaveui.resume_ui");
    EXPECT_EQ(musicLoops(), 0);
    player.tap("root.mute_mc");
    EXPECT_EQ(musicLoops(), 1);
}

TEST_F(Sound, MutingOnTheMenuSilencesTheStepGameUntilThePlayPage) {
    reachMenu();
    player.tap("root.mute_mc");
    player.tap("root.lev1");
    // The step game takes the menu's mute as volume 0, whereas a recipe keeps volume 1 and just
    // has no music.
    EXPECT_EQ(engine::sounds().volume(), 0);

    run([] { game().screen_fun1(); });
    EXPECT_EQ(engine::sounds().volume(), 1);
    EXPECT_EQ(player.clip("root.mute_mc").currentFrame(), 1);
    EXPECT_EQ(musicLoops(), 1);
}

TEST_F(Sound, MutingOnTheMenuLeavesARecipeItsVolume) {
    reachMenu();
    player.tap("root.mute_mc");
    player.tap("root.lev3");
    EXPECT_EQ(engine::sounds().volume(), 1);
    EXPECT_EQ(musicLoops(), 0);
}

TEST_F(Sound, OneSpecialLoopAtATimeAndTheEffectsToggleLetsItFinish) {
    reachMode(2);
    game().splsound("pour");
    // Ignored, because "pour" is still running; the count of "mix" is still 0 further down.
    game().splsound("mix");
    player.tap("root.effect_mc");
    EXPECT_EQ(player.clip("root.effect_mc").currentFrame(), 2);
    EXPECT_EQ(loops("pour"), 1);

    // Stops the running loop even with effects switched off. What is asked for after that stays
    // unheard until the toggle is tapped again.
    game().endSplsound();
    game().splsound("mix");
    game().playsound("drop");
    EXPECT_EQ(loops("pour"), 0);
    EXPECT_EQ(player.count("sound", "mix") + player.count("sound", "drop"), 0);

    player.tap("root.effect_mc");
    game().splsound("mix");
    EXPECT_EQ(loops("mix"), 1);
}

}  // namespace
}  // namespace shell
