/*
 * Builds the cheer as one timeline and starts or rests it on demand. Frame 1 is the resting frame,
 * and the confetti begins on frame 2, where open() enters. close() returns to frame 1 and hides
 * the clip, so that it can be opened again.
 */
#include "stepgame/WinOverlay.h"

#include "engine/Tweens.h"
#include "props/Buttons.h"
#include "props/Hints.h"
#include "props/Sparkles.h"
#include "stepgame/Looks.h"
#include "steps/ReplayBtnLink.h"

namespace stepgame {

using namespace engine;
using namespace props;

namespace {

constexpr Point nextButton{1140, 118};

/// A ribbon swings down, and three stars spring up on it.
Symbol award() {
    Timeline t("Award", 30);
    t.add(art("stepgame/win_ribbon")).at(0, -190).key(9, Ease::Back).at(0, 0);
    for (int side : {-1, 0, 1}) {
        const Point place{side * 108.0, side ? -22.0 : -42.0};
        // The stars start on frames 8, 13 and 18, from left to right. Each takes ten frames to
        // spring up, so the last is done on 28 of the 30.
        const int first = 13 + 5 * side;
        Placement& star =
            t.add(art("props/ui/star", palette::yellow)).from(first).at(place).scale(0.1).rotate(-90);
        star.key(first + 10, Ease::Back).scale(side ? 1 : 1.25).rotate(side * 12);
        t.add(sparkleBurst(90)).from(first).at(place);
    }
    return playedOnce(t);
}

Timeline cheer() {
    Timeline t("WinOverlay", 120);
    t.add(confettiShower()).from(2);
    t.add("award", award()).at(640, 126).passive();
    t.add("btnMoreGame", make<steps::ReplayBtnLink>(roundButton(Icon::MoreGames, palette::violet)))
        .at(68, 184);
    t.add("nextBtn", button(pulsing(roundButton(Icon::Next, palette::green, 160)))).at(nextButton);
    t.add("tip", tapHint()).at(nextButton + Point{24, 30});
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
    // The award is a clip with its own frames, so it has to be sent back to its start at each
    // opening.
    clip("award").gotoAndPlay(1);
    for (const char* piece : {"nextBtn", "btnMoreGame"}) {
        // The buttons begin at a fifth of their size, also when an earlier opening has left them
        // at full size.
        child(piece).setScale(0.2);
        tween(child(piece), 0.4, {.scaleX = 1, .scaleY = 1}, Ease::Back);
    }
}

void WinOverlay::close() {
    gotoAndStop(1);
    visible = false;
}

}  // namespace stepgame
