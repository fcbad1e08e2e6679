/*
 * Remembers the last gesture and its points, and passes a call on to the hand only when one of
 * them differs.
 */
#include "stepgame/SteadyHint.h"

#include <utility>

namespace stepgame {

using namespace engine;

SteadyHint::SteadyHint() : hand_(emplace<props::Hint>()) {
    ignorePointer();
    setTier(Tier::Hint);
    hide();
}

void SteadyHint::tap(Point at) {
    if (change(Gesture::Tap, at)) hand_.tap(at);
}

void SteadyHint::drag(Point from, Point to) {
    if (change(Gesture::Drag, from, to)) hand_.drag(from, to);
}

void SteadyHint::arrow(Point at) {
    if (change(Gesture::Arrow, at)) hand_.show(props::arrowHint(), at);
}

void SteadyHint::hide() {
    // Forgetting the gesture lets the same one start again after hiding.
    shown_ = {};
    hand_.hide();
}

bool SteadyHint::change(Gesture gesture, Point from, Point to) {
    const std::tuple wanted{gesture, from, to};
    // exchange stores the new request and returns the old one for the comparison.
    return std::exchange(shown_, wanted) != wanted;
}

}  // namespace stepgame
