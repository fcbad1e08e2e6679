/*
 * Points out what to press or drag: `tap` and `carry` pick a gesture and a target, and `show`
 * plays it.
 */
#include "recipes/HintHand.h"

#include "engine/Tweens.h"
#include "recipes/Root.h"

namespace recipes {

using namespace engine;

HintHand::HintHand() : finger_(emplace<props::Hint>()) {
    visible = false;
    ignorePointer();
    setTier(Tier::Hint);
}

void HintHand::tap(Point spot, const Node& thing) {
    show(spot, props::tapHint(), thing.stageBox().centre());
}

void HintHand::carry(Point spot, const Node& thing, const Node& target) {
    const Point from = thing.stageBox().centre();
    show(spot, props::dragHint({}, target.stageBox().centre() - from), from);
}

// The node stands on `spot` and the finger starts at its origin, so the tween takes an offset:
// `spot` (300, 200) and `on` (340, 260) give (40, 60).
void HintHand::show(Point spot, const Symbol& gesture, Point on) {
    visible = true;
    setPosition(spot);
    finger_.show(gesture, {});
    finger_.setPosition({});
    tween(finger_, 0.25, {.x = on.x - spot.x, .y = on.y - spot.y});
}

HintHand& hand() {
    return root().child<HintHand>("hand_mc");
}

Point above(std::string_view path, double lift) {
    return root().child(path).toStage({}) - Point{0, lift};
}

}  // namespace recipes
