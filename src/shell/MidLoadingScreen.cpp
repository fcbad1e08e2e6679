/*
 * Shows a break that holds up the clip it sits in. Its first frame stops both clips, listens for
 * presses and asks for an interstitial where ads are supported. The next button and the ad's
 * callback both end in close(), which removes the screen but does not set the stopped ancestor
 * playing.
 */
#include "shell/MidLoadingScreen.h"

#include "engine/Runtime.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "props/Kitchens.h"
#include "props/Sparkles.h"
#include "props/Waiting.h"
#include "shell/GameMain.h"

namespace shell {

using namespace engine;
using namespace props;

MidLoadingScreen::MidLoadingScreen() : Clip(timeline()) {}

Timeline MidLoadingScreen::timeline() {
    constexpr Point continueButton{640, 290};
    Timeline t("MidLoadingScreen");
    t.add(partyTable(Kitchen::Pancake));
    t.add(twinkles({300, 160, 680, 260}));
    t.add("loading_mc", hoppingFruit()).at(640, 610).passive();
    t.add("nextbtn", button(pulsing(roundButton(Icon::Next, palette::green, 190)))).at(continueButton);
    t.add("tip", tapHint()).at(continueButton + Point{28, 44});
    t.script(1, &MidLoadingScreen::open);
    return t;
}

void MidLoadingScreen::open() {
    stop();
    ancestor<Clip>()->stop();
    stage().on(events::press, *this, &MidLoadingScreen::onDown);
    if (game().adPoints.adMob().isSupported())
        game().adPoints.interstitial(ads::Overlay::LoadingMc3, {*this, &MidLoadingScreen::disableAd});
}

// The listener is on the stage, so presses elsewhere arrive too and are dropped by name.
void MidLoadingScreen::onDown(Event& event) {
    if (event.target->name == "nextbtn") close();
}

// The button can get here while the ad is still awaited, hence stopWaiting().
void MidLoadingScreen::close() {
    game().adPoints.stopWaiting();
    stage().off(events::press, *this);
    remove();
}

}  // namespace shell
