#include "shell/MoreGames.h"

#include "engine/Runtime.h"
#include "halvane/HalVane.h"
#include "props/Buttons.h"
#include "shell/BootUp.h"
#include "shell/Frames.h"
#include "shell/GameMain.h"

namespace shell {

using namespace engine;
using halvane::HalVane;

namespace {

/// Long enough for a browser's cold start.
constexpr double storePatienceMs = 10000;

}  // namespace

void MoreGames::place(Timeline& root) {
    // Some stages put the holder at x 315. It stands there all along, so that the button never jumps.
    Timeline holder("MoreGamesButtonHolder");
    holder.add("more_btn", props::roundButton(props::Icon::MoreGames, props::palette::violet, 96))
        .at(-139, 0);
    holder.script(1, [](Clip& self) { game().moreGames.arm(self.child("more_btn")); });
    root.add("more_mvv", holder).from(frames::firstOfRecipeA).at(315, 60).tier(Tier::Controls);
}

void MoreGames::start() {
    constexpr int priority = 10;
    provide<halvane::Host>(*this);
    HalVane::init(outside().settings.gameKey);
    Dispatcher& sdk = HalVane::DISPACHER();
    sdk.on(HalVane::MOREAPPS_CLICKED, *this, &MoreGames::leaveForStore, priority);
    sdk.on(HalVane::BANNER_CLICKED, *this, &MoreGames::leaveForStore, priority);
    sdk.on(HalVane::MOREAPPS_DISMISSED, *this, &MoreGames::halMoreAppsDismissed, priority);
}

void MoreGames::btnLinkHandler() {
    game().adPoints.adMob().setVisibility(false);
    HalVane::showMoreGamesApp();
}

void MoreGames::arm(Node& button) {
    button.on(events::press, *this, [this](Event& press) {
        press.stop();
        btnLinkHandler();
    });
}

bool MoreGames::isIBA() const {
    return BootUp::instance().isIBA();
}

std::optional<std::string> MoreGames::advertiserId() const {
    return BootUp::instance().advertiserId();
}

void MoreGames::leaveForStore() {
    HalVaneOutClick_ = true;
    sound_.activateSound(false);
    presence_.chartBoostInterstitial = true;
    stage().on(events::activate, *this, &MoreGames::halvaneOnActivate);
    cancel(storeDeadline_);
    storeDeadline_ = delay(storePatienceMs, *this, &MoreGames::giveUpOnStore);
}

/// No store page came to the front, so the return that brings the sound back will not come either.
void MoreGames::giveUpOnStore() {
    if (presence_.backgroundMode) return;
    presence_.chartBoostInterstitial = false;
    // An interstitial that has begun since wants the silence, and ends it itself.
    if (presence_.preloaderActive) HalVaneOutClick_ = false;
    halvaneOnActivate();
}

void MoreGames::halvaneOnActivate() {
    stage().off(events::activate, *this);
    cancel(storeDeadline_);
    if (std::exchange(HalVaneOutClick_, false) && !presence_.resumeOn) sound_.activateSound(true);
}

void MoreGames::halMoreAppsDismissed() {
    if (std::exchange(HalVaneOutClick_, false)) sound_.activateSound(true);
    game().adPoints.adMob().setVisibility(true);
}

}  // namespace shell
