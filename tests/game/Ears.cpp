/*
 * Turns the player's recorded happenings into a list of sounding voices, drops those that have
 * ended, and throws when one that remains breaks a rule.
 */
#include "Ears.h"

#include "Places.h"

namespace game {

void Ears::listen() {
    constexpr long longestEffect = 10 * engine::frameRate;
    const std::string here = place();
    for (const auto& [frame, kind, what] : std::exchange(player_.happenings(), {})) {
        // `latest_` has to keep step with the engine's channel numbers, because `playing` is asked
        // by this key; a "sound" happening left uncounted would shift all later voices.
        if (kind == "sound") voices_[++latest_] = {what, here, frame};
    }
    std::erase_if(voices_, [](const auto& voice) { return !engine::sounds().playing(voice.first); });

    int tunes = 0;
    for (const auto& [channel, voice] : voices_) {
        if (voice.sound == "bgsound") {
            if (++tunes > 1) throw std::runtime_error(here + ": the music plays twice over");
            if (player_.clip("root.mute_mc").currentFrame() == 2)
                throw std::runtime_error(here + ": the music plays though it is switched off");
        } else if (voice.place != here && player_.runtime().frame() - voice.since > longestEffect) {
            throw std::runtime_error(here + ": " + voice.sound + " of " + voice.place + " still sounds");
        }
    }
}

}  // namespace game
