#include "stepgame/WinOverlay.h"

#include "engine/Tweens.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "props/Sparkles.h"
#include "steps/ReplayBtnLink.h"

namespace stepgame {

using namespace engine;
using namespace props;

namespace {

constexpr Point nextButton{1150, 590};

Timeline cheer() {
    Timeline t("WinOverlay", 120);
    t.add(confettiShower()).from(2);
    t.add("btnMoreGame", make<steps::ReplayBtnLink>(roundButton(Icon::MoreGames, palette::violet)))
        .at(90, 640);
    t.add("nextBtn", button(pulsing(roundButton(Icon::Next, palette::green, 160)))).at(nextButton);
    t.add("tip", tapHint()).at(nextButton + Point{24, 36});
    return t;
}

}  // namespace

WinOverlay::WinOverlay() : Clip(cheer()) {
    takesPointer = false;
    stop();
}

void WinOverlay::open() {
    visible = true;
    gotoAndPlay(2);
    for (const char* piece : {"nextBtn", "btnMoreGame"}) {
        child(piece).setScale(0.2);
        tween(child(piece), 0.4, {.scaleX = 1, .scaleY = 1}, Ease::Back);
    }
}

void WinOverlay::close() {
    gotoAndStop(1);
    visible = false;
}

}  // namespace stepgame
