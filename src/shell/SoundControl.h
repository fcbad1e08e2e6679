#pragma once

#include "engine/Clip.h"
#include "engine/Sounds.h"

namespace shell {

/// The music, the recipes' effects and the two toggles.
class SoundControl final : public engine::Tracked {
public:
    explicit SoundControl(engine::Clip& root) : root_(root) {}

    static void place(engine::Timeline& root);

    /// Everything on, from a clean start.
    void enterPlayPage();
    /// The step game's sounds do not pass through here, so only the master volume can mute them.
    void letMusicToggleMuteAll(bool all) { musicToggleMutesAll_ = all; }
    void resetMasterVolume();
    void showEffectsToggle(bool shown);

    void playsound(std::string_view id) const;
    void splsound(std::string_view id);
    void endSplsound();
    /// On restarts the music unless it is muted; off stops every sound. Ignored before the play page.
    void activateSound(bool on);
    /// Stops every sound and turns the music back on.
    void snd_ctrl_func();

private:
    void muteFunction();
    void effect_fun();
    void switchMusic(bool on);
    void switchEffects(bool on);
    void startMusic();

    engine::Clip& root_;
    bool musicOn_ = true;
    bool sub_snd_ctrl_ = false;
    bool musicToggleMutesAll_ = false;
    engine::Channel soundChannel_ = 0;
    /// Set until the clip that started the loop ends it, even if every sound was stopped meanwhile.
    engine::Channel splChannel_ = 0;
};

}  // namespace shell
