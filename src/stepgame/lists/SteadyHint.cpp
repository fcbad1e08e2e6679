/*
 * Passes a gesture on to its hand only when the points differ from those shown; a tap is a drag
 * whose two ends are equal.
 */
#include "stepgame/lists/SteadyHint.h"

namespace stepgame {

using namespace engine;

SteadyHint::SteadyHint() : hand_(emplace<props::Hint>()) {
    ignorePointer();
    setTier(Tier::Hint);
    hide();
}

void SteadyHint::drag(Point from, Point to) {
    if (shown_ == std::pair(from, to)) return;
    shown_ = {from, to};
    from == to ? hand_.tap(from) : hand_.drag(from, to);
}

void SteadyHint::hide() {
    // Forgetting the points lets the same gesture start again after a hide.
    shown_.reset();
    hand_.hide();
}

}  // namespace stepgame
