#pragma once

namespace shell {

/// Whether the player is with the game, and whether an absence is the game's own doing.
struct Presence {
    /// The preloader or an interstitial is up, which excuses every deactivation.
    bool preloaderActive = false;
    /// A screen outside the app is expected, which excuses the next deactivation only.
    bool chartBoostInterstitial = false;
    /// From a deactivation to the next activation.
    bool backgroundMode = false;
    /// The resume overlay is showing.
    bool resumeOn = false;
};

}  // namespace shell
