#include "shell/MidLoadingScreen.h"

#include "engine/Runtime.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "props/Kitchens.h"
#include "props/Sparkles.h"
#include "shell/GameMain.h"

namespace shell {

using namespace engine;
using namespace props;

namespace {

/// The decorations to come hop in a wave.
Symbol hoppingFruit() {
    constexpr std::array fruit{"strawberry", "orange_slice", "banana_slice", "kiwi_slice",
                               "blueberry",  "grapes",       "cherry"};
    Timeline t("HoppingFruit", 44);
    for (int i = 0; i < std::ssize(fruit); ++i) {
        const Point rest{(i - 3) * 150.0, 0};
        const int start = 2 + 4 * i;
        t.add(art("props/shadow")).at(rest.x, 52).scale(0.6);
        Placement& piece = t.add(art(std::string("props/fruit/") + fruit.at(i))).at(rest).scale(1.6);
        piece.key(start).key(start + 7, Ease::Out).by(0, -100).rotate(i % 2 ? 14 : -14);
        piece.key(start + 13, Ease::In).at(rest).rotate(0).scale(1.75, 1.45).key(start + 17).scale(1.6);
    }
    return t;
}

}  // namespace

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
    if (instanceOf<Ads>().isSupported())
        game().adPoints.interstitial(AdOverlay::Third, {*this, &MidLoadingScreen::close});
}

void MidLoadingScreen::onDown(Event& event) {
    if (event.target->name == "nextbtn") close();
}

void MidLoadingScreen::close() {
    if (instanceOf<Ads>().isSupported()) game().adPoints.stopWaiting();
    stage().off(events::press, *this);
    remove();
}

}  // namespace shell
