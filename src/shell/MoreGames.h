#pragma once

#include "shell/Presence.h"
#include "shell/SoundControl.h"

namespace shell {

/// Opens the publisher's more-games screen, and follows the player out to a store page and back.
class MoreGames final : public engine::Tracked {
public:
    MoreGames(engine::Clip& root, SoundControl& sound, Presence& presence)
        : root_(root), sound_(sound), presence_(presence) {}

    static void place(engine::Timeline& root);

    void start();
    void btnLinkHandler();
    /// Makes a press on the button open the screen.
    void arm(engine::Node& button);

private:
    void leaveForStore();
    void halvaneOnActivate();
    void halMoreAppsDismissed();

    engine::Clip& root_;
    SoundControl& sound_;
    Presence& presence_;
    bool HalVaneOutClick_ = false;
};

}  // namespace shell
