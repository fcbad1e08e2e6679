/*
 * Draws the egg carton, whole for the stages that open it and in parts for the one that cooks from
 * it. Opening is faked with two flat lids: the closed one shrinks towards the hinge in front of
 * the eggs, then the open one grows from the hinge behind them.
 */
#include "recipes/eggs/Carton.h"

#include "engine/Text.h"
#include "props/Vessel.h"

namespace recipes {

using namespace engine;

namespace {

constexpr double hingeY = -12;
constexpr int upright = 4;
constexpr int open = 8;

Art part(const std::string& name) {
    return art("props/ingredients/egg_carton_" + name);
}

Symbol cartonShadow() {
    return props::shadow(330, 66);
}

Symbol liftingLid() {
    Timeline t("LiftingLid", upright);
    // Gone before frame 4, where its height would reach 0 and the other lid takes over.
    t.add(part("lid")).until(upright - 1).key(upright, Ease::In).at(0, hingeY).scale(1, 0);
    t.stop(upright);
    return t;
}

Symbol risingLid() {
    Timeline t("RisingLid", open);
    t.add(part("lid_open")).from(upright).at(0, hingeY).scale(1, 0.2).key(open, Ease::Back).at(0, 0).scale(1);
    t.stop(open);
    return t;
}

}  // namespace

Timeline carton(std::string type) {
    Timeline t(std::move(type), 2);
    t.add(cartonShadow());
    t.add(risingLid()).frame(2);
    t.add(part("back"));
    // Their margins overlap, so the egg that is taken first lies on top.
    for (int egg = eggsInCarton; egg >= 1; --egg) {
        t.add(numbered("egg", egg), group({zone(112, 136), art("props/ingredients/egg")})).at(eggPlace(egg));
    }
    t.add(cartonFront()).passive();
    t.add(part("lid")).frame(1);
    t.add(liftingLid()).frame(2).passive();
    // Lies over the whole carton while it is closed. It is absent from frame 2, where it would
    // cover the eggs.
    t.add(zone(300, 160)).frame(1);
    t.stop(1).stop(2);
    return t;
}

Symbol emptyCarton() {
    return group({cartonShadow(), part("lid_open"), part("back"), cartonFront()});
}

Symbol cartonFront() {
    return part("front");
}

}  // namespace recipes
