#pragma once

#include "engine/Timers.h"
#include "halvane/Host.h"
#include "shell/Presence.h"
#include "shell/SoundControl.h"

namespace shell {

/// Opens the publisher's more-games screen, and follows the player out to a store page and back.
class MoreGames final : public engine::Tracked, private halvane::Host {
public:
    MoreGames(SoundControl& sound, Presence& presence) : sound_(sound), presence_(presence) {}

    static void place(engine::Timeline& root);

    void start();
    void btnLinkHandler();
    /// Makes a press on the button open the screen.
    void arm(engine::Node& button);

private:
    bool isIBA() const override;
    std::optional<std::string> advertiserId() const override;

    void leaveForStore();
    void giveUpOnStore();
    void halvaneOnActivate();
    void halMoreAppsDismissed();

    SoundControl& sound_;
    Presence& presence_;
    bool HalVaneOutClick_ = false;
    engine::TimerId storeDeadline_ = 0;
};

}  // namespace shell
