/*
 * Supplies the gestures that the step game's scenes are played with, and the walk from scene to
 * scene. Each gesture first calls waitForArming, which demands that the scene has stopped on a
 * given frame and that a hint is moving. Drags, swipes and stirs then make a false start if an
 * interruption is set, before the real press, moves and release. next relies on the win overlay
 * that playScene has waited for.
 */
#include "players/StepPlayer.h"

#include <algorithm>
#include <cmath>

#include "quarnel/DataVo.h"
#include "stepgame/lists/ScrollList.h"
#include "stepgame/slotFill/PagedList.h"

namespace players {

using namespace engine;

namespace {

// Looks for a moving clip whose type ends in Hint. A moving TIP clip passes stepped to its direct
// children, so a stopped Hint right inside one counts too; elsewhere it must be playing itself. A
// hidden or fully transparent node rules out everything below it.
bool showsMovingHint(const Node& node, bool stepped) {
    if (!node.visible || node.alpha() == 0) return false;
    const auto* clip = dynamic_cast<const Clip*>(&node);
    const bool moves = clip && (clip->playing() || stepped);
    if (moves && node.type().ends_with("Hint")) return true;
    const bool stepsChildren = moves && node.type().starts_with("TIP");
    return std::ranges::any_of(node.children(),
                               [&](const auto& child) { return showsMovingHint(*child, stepsChildren); });
}

}  // namespace

void StepPlayer::chooseStepGame() {
    tap("root.lev1");
    waitForLabel("startFrame");
    tick(2);
}

void StepPlayer::startAt(stepgame::StepFrame frame, const StepChoices& choices) {
    startAtMenu();
    chooseStepGame();
    runtime().run([&] {
        // The choices are stored before the jump, so that they are in place when the scene opens.
        auto& chosen = quarnel::DataVo::instance();
        chosen.selectColorIndex = choices.cream;
        chosen.selectSQIndex = choices.chocolate;
        chosen.selectBowIndex = choices.pattern;
        container().gotoAndStop(frame);
    });
}

void StepPlayer::next() {
    const int frame = container().currentFrame();
    tap(pointOn("root.main.win.nextBtn"));
    waitUntil("the next scene", [&] { return container().currentFrame() == frame + 1; });
}

void StepPlayer::playToTheEnd(const StepChoices& choices) {
    while (container().currentFrame() <= stepgame::mixerFrame) {
        playScene(choices);
        next();
    }
    // The decoration is played outside the loop, since no next button follows it.
    playScene(choices);
}

bool StepPlayer::hinting() {
    return showsMovingHint(container(), false);
}

void StepPlayer::waitForArming(int frame) {
    const std::string what = scene().type() + " on frame " + std::to_string(frame);
    waitUntil(what, [&] { return scene().currentFrame() == frame && !scene().playing(); });
    // Tested once, on the frame where the scene stopped: a missing hint fails at once instead of
    // being waited for.
    if (!hinting()) throw std::runtime_error("No hint moves in " + what);
}

// Takes hold, moves away and is interrupted with the pointer still down. The closing tick gives
// the game a frame before the real attempt.
void StepPlayer::falseStart(Point at) {
    if (!interruption) return;
    constexpr Point bareWall{640, 10};
    press(at);
    glideTo(bareWall, 1);
    interruption();
    release();
    tick();
}

void StepPlayer::dragOn(int frame, std::string_view item, std::string_view target) {
    waitForArming(frame);
    const Point to = pointIn(inScene(target));
    // pointOn throws at once when no press reaches the item, so the wait has to come first.
    waitUntilPressable(inScene(item));
    falseStart(pointOn(inScene(item)));
    press(inScene(item));
    glideTo(to, 6);
    tick();
    release();
}

void StepPlayer::tapOn(int frame, std::string_view item) {
    waitForArming(frame);
    tap(inScene(item));
}

void StepPlayer::touchOn(int frame, std::string_view item) {
    waitForArming(frame);
    tap(pointOn(inScene(item)));
}

void StepPlayer::bringOn(int frame, int item, std::string_view target) {
    waitForArming(frame);
    const Node& list = scene().child("List");
    waitUntil("the list", [&] { return list.x() >= 0; });
    // Gives the item itself once it can be reached, otherwise something to tap on the way to it.
    // It is asked again after each tap, since the list has then changed; two taps are the limit.
    const auto way = [&]() -> Node& {
        const auto* scrolling = dynamic_cast<const stepgame::ScrollList*>(&list);
        return scrolling ? scrolling->wayTo(item) : stepgame::slotFill::wayTo(list, item);
    };
    for (int presses = 0; presses < 2 && !stepgame::itemNumber(way()); ++presses) tap(pointOn(way().path()));

    const Point from = pointOn(way().path());
    falseStart(from);
    press(from);
    glideTo(pointIn(inScene(target)), 6);
    release();
}

void StepPlayer::swipeOn(int frame) {
    waitForArming(frame);
    const Point to = pointOn(inScene("hit"));
    const Point from = pointOn(inScene("aa")) + Point{1, 1};
    falseStart(from);
    press(from);
    glideTo(to);
    tick();
    release();
}

void StepPlayer::stirOn(int frame, int lastFrame) {
    waitForArming(frame);
    const Point middle = pointIn(inScene("g"));
    falseStart(middle);
    press(middle);
    double angle = 0;
    waitUntil("the end of the stir", [&] {
        // The frame is tested before each move, so the stir stops between the two moves of a tick
        // once lastFrame is reached. A full round takes about 31 moves, or 16 frames.
        for (int move = 0; move < 2 && scene().currentFrame() < lastFrame; ++move) {
            angle += 0.2;
            stage().move(middle + Point{50 * std::cos(angle), 24 * std::sin(angle)});
        }
        return scene().currentFrame() >= lastFrame;
    });
    release();
}

}  // namespace players
