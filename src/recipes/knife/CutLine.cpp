/*
 * Turns one drag of the finger into a cut. Arming shows a segment and attaches the listeners; a
 * press on a dot starts a stroke, and each frame counts the dots that the pen tip has reached. The
 * third dot ends the stroke, removes the listeners and runs the callback, while an earlier release
 * resets the dots for another try. `down` and `fcnt1` hold the state of the stroke and go back
 * together in `endStroke`.
 */
#include "recipes/knife/CutLine.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Drawing.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "props/Motion.h"
#include "props/Palette.h"
#include "recipes/HintHand.h"
#include "recipes/Root.h"
#include "recipes/knife/HitTest.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int dotCount = 3;
constexpr int countedFrame = 2;

Node& tmpmc() {
    return root().child("tmpmc");
}

Drawing& drawingPen() {
    return root().child<Drawing>("drawingPen");
}

Symbol cutDot() {
    Timeline t("CutDot", countedFrame);
    t.add(art("recipes/knife/dot", props::palette::pink)).frame(1);
    t.add(art("recipes/knife/dot", props::palette::green)).frame(countedFrame).scale(1.15);
    t.add(roundZone(100, 100));
    t.add("hitt1", nothing());
    t.stop(1);
    return t;
}

}  // namespace

Symbol CutLine::segment(Point first, Point last) {
    // Measured from straight down, so a vertical line gives 0 and one from (26, -100) to (-26,
    // 100) gives atan2(52, 200), about 14.6 degrees.
    const double lean = std::atan2(first.x - last.x, last.y - first.y) * 180 / std::numbers::pi;
    Timeline t("CutSegment");
    t.add(art("recipes/knife/guide")).at(between(first, last, 0.5)).rotate(lean).passive();
    t.add("a0", art("recipes/knife/dot", props::palette::white))
        .at(between(first, last, -0.19))
        .scale(0.26)
        .passive();
    for (int number = 1; number <= dotCount; ++number) {
        t.add(numbered("a", number), cutDot())
            .at(between(first, last, props::progress(number, 1, dotCount)))
            .rotate(lean);
    }
    return t;
}

Symbol CutLine::penTip() {
    Timeline t("PenTip");
    t.add("hit", roundZone(24, 24));
    return t;
}

void CutLine::arm(Node& segment, std::function<void()> cut) {
    // Only the first arming records the rest position, because a finished cut leaves the tip where
    // the stroke ended.
    if (!segment_) tipRest_ = tmpmc().position();
    segment_ = &segment;
    cut_ = std::move(cut);
    segment.visible = true;
    segment.setAlpha(0);
    tween(segment, 0.15, {.alpha = 1});
    for (int number = 1; number <= dotCount; ++number) {
        dot(number).handCursor = true;
        dot(number).on(events::press, *this, &CutLine::circleFun);
    }
    stage().on(events::release, *this, &CutLine::stageupFun);
    stage().on(events::frame, *this, &CutLine::stageenterFun);
    stage().on(events::move, *this, &CutLine::stagemoveFun);
    hint();
}

void CutLine::circleFun(const Event& press) {
    hand().hide();
    drawingPen().raise();
    stage().startDrag(tmpmc());
    // The line starts from the dot's own origin, not from where the finger touched it.
    start_ = press.currentTarget->child("hitt1").toStage({});
    down = true;
}

void CutLine::stagemoveFun() {
    if (!down) return;
    drawingPen().clear();
    drawingPen().addLine(start_, tmpmc().position(), 5, 0xFFFFFF);
}

void CutLine::stageenterFun() {
    // Only the next dot in order is tested, but the loop lets one frame count several. Returning
    // on completion matters, since `complete` has already set the count back to 0.
    while (down && HitTest::complexHitTestObject(tmpmc().child("hit"), dot(fcnt1 + 1))) {
        dot(++fcnt1).gotoAndStop(countedFrame);
        if (fcnt1 == dotCount) return complete();
    }
}

void CutLine::stageupFun() {
    // A quick stroke may reach its last dot and lift off between two frames.
    stageenterFun();
    // Leaves when no stroke was running, or when the check above has just completed the cut.
    if (!down) return;
    endStroke();
    tmpmc().setPosition(tipRest_);
    for (int number = 1; number <= dotCount; ++number) dot(number).gotoAndStop(1);
    hint();
}

void CutLine::complete() {
    endStroke();
    segment_->visible = false;
    for (int number = 1; number <= dotCount; ++number) dot(number).off(events::press, *this);
    for (const auto type : {events::release, events::frame, events::move}) stage().off(type, *this);
    // The member is emptied before the call, so the callback may arm the next segment without its
    // new callback being wiped.
    std::exchange(cut_, {})();
}

void CutLine::endStroke() {
    down = false;
    fcnt1 = 0;
    stage().stopDrag();
    drawingPen().clear();
}

void CutLine::hint() const {
    const Point first = dot(1).toStage({});
    hand().show(first, props::traceHint({{}, dot(dotCount).toStage({}) - first}), first);
}

Clip& CutLine::dot(int number) const {
    return segment_->clip(numbered("a", number));
}

}  // namespace recipes
