#pragma once

#include "shell/Presence.h"
#include "shell/Services.h"
#include "shell/SoundControl.h"

namespace shell {

/// The moments at which the game asks for an interstitial or a rating.
class AdPoints final : public engine::Tracked {
public:
    AdPoints(SoundControl& sound, Presence& presence) : sound_(sound), presence_(presence) {}

    /// Silences the game for an interstitial. `then` runs when it is over, or at once where there is none.
    void interstitial(AdOverlay overlay, engine::Callback then);
    /// Gives up waiting for the interstitial, without running its `then`.
    void stopWaiting();

    void reachedPlayPage();
    void askForRating();
    void reachedEndScreen();

private:
    void interstitialEnded();

    SoundControl& sound_;
    Presence& presence_;
    std::optional<engine::Callback> waiting_;
};

}  // namespace shell
