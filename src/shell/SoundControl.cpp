/*
 * Keeps the state of music and effects and ties it to the two toggles on the root. Changes of the
 * music go through switchMusic(), which records the state, shows it on the button and then calls
 * activateSound() to start or stop playback. Muted effects are merely not started, while switching
 * the music off stops every sound.
 */
#include "shell/SoundControl.h"

#include "props/Buttons.h"
#include "shell/Frames.h"

namespace shell {

using namespace engine;

namespace {

constexpr int onFrame = 1;
constexpr int offFrame = 2;

// The order of the looks has to match onFrame and offFrame.
Symbol toggle(props::Icon icon) {
    constexpr Color dull = 0xB7A9C4;
    return looks("Toggle",
                 {props::roundButton(icon),
                  props::roundButton(group({props::icon(icon), props::icon(props::Icon::Off)}), dull)});
}

}  // namespace

void SoundControl::place(Timeline& root) {
    root.add("mute_mc", toggle(props::Icon::Music)).from(frames::playPage).at(64, 60).tier(Tier::Controls);
    root.add("effect_mc", toggle(props::Icon::Effects))
        .from(frames::playPage)
        .at(1216, 60)
        .tier(Tier::Controls);
}

void SoundControl::enterPlayPage() {
    switchEffects(true);
    sounds().setVolume(1);
    snd_ctrl_func();
    // The stop above has ended any effect loop, and a channel left here would keep splsound() from
    // starting a new one.
    splChannel_ = 0;
    showEffectsToggle(false);
    root_.child("mute_mc").on(events::click, *this, &SoundControl::muteFunction);
    root_.child("effect_mc").on(events::click, *this, &SoundControl::effect_fun);
}

void SoundControl::resetMasterVolume() {
    // Silent only if both hold: the toggle covers everything and the music is off.
    sounds().setVolume(musicToggleMutesAll_ && !musicOn_ ? 0 : 1);
}

void SoundControl::showEffectsToggle(bool shown) {
    root_.child("effect_mc").visible = shown;
}

void SoundControl::playsound(std::string_view id) const {
    if (!sub_snd_ctrl_) sounds().play(id);
}

void SoundControl::splsound(std::string_view id) {
    // One loop at a time: a second call does nothing until endSplsound() clears the channel.
    if (splChannel_ == 0 && !sub_snd_ctrl_) splChannel_ = sounds().play(id, Sounds::forever);
}

void SoundControl::endSplsound() {
    sounds().stop(std::exchange(splChannel_, 0));
}

void SoundControl::activateSound(bool on) {
    if (root_.currentFrame() == frames::startUp) return;
    if (!on) {
        sounds().stopAll();
    } else if (musicOn_) {
        // Only the music comes back after an off and on; a stopped effect loop does not.
        startMusic();
    }
}

void SoundControl::snd_ctrl_func() {
    sounds().stopAll();
    switchMusic(true);
}

void SoundControl::muteFunction() {
    switchMusic(!musicOn_);
    // Has to follow the switch, since it reads the new musicOn_.
    resetMasterVolume();
}

void SoundControl::effect_fun() {
    // The flag means muted, so passing it as the new "on" flips the state.
    switchEffects(sub_snd_ctrl_);
}

void SoundControl::switchMusic(bool on) {
    // Set first, because activateSound() starts nothing while this is false.
    musicOn_ = on;
    root_.clip("mute_mc").gotoAndStop(on ? onFrame : offFrame);
    activateSound(on);
}

void SoundControl::switchEffects(bool on) {
    sub_snd_ctrl_ = !on;
    root_.clip("effect_mc").gotoAndStop(on ? onFrame : offFrame);
}

void SoundControl::startMusic() {
    // Ends the previous loop, so that two calls in a row do not layer the music.
    sounds().stop(soundChannel_);
    soundChannel_ = sounds().play("bgsound", Sounds::forever);
}

}  // namespace shell
