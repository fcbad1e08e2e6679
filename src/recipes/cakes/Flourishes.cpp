/*
 * Makes ten-frame clips that move their look once and stop on the last frame, and gives objects
 * already on the stage a glide or a burst of sparkles.
 */
#include "recipes/cakes/Flourishes.h"

#include "engine/Runtime.h"
#include "props/Sparkles.h"
#include "recipes/Root.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int flourishFrames = 10;

}  // namespace

Symbol popping(Symbol look, double from) {
    Timeline t("Popping", flourishFrames);
    t.add("look", std::move(look)).scale(from).key(flourishFrames, Ease::Back).scale(1);
    t.stop(flourishFrames);
    return t;
}

Symbol turning(Symbol look, double from, double to) {
    Timeline t("Turning", flourishFrames);
    t.add(std::move(look)).rotate(from).key(flourishFrames, Ease::Out).rotate(to);
    t.stop(flourishFrames);
    return t;
}

void settle(Node& object) {
    // Read before the next line overwrites it, since the glide has to end there. The object needs
    // a parent, into whose coordinates the pointer is turned.
    const Point place = object.position();
    object.setPosition(object.parent()->fromStage(stage().pointer()));
    tween(object, 0.3, {.x = place.x, .y = place.y}, Ease::Back);
}

void cheer(const Node& object, double radius) {
    props::burstSparkles(root(), object.stageBox().centre(), radius);
}

}  // namespace recipes
