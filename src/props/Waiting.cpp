/*
 * Shows that loading goes on, with a bar that its caller fills and two loops of hopping figures.
 * `fill` finds its children by the names given in `loadBar`, so the two must change together. In
 * the loops each figure sets out a few frames after its neighbour, while its shadow stays put.
 */
#include "props/Waiting.h"

#include "props/Palette.h"

namespace props {

using namespace engine;

namespace {

constexpr double barLeft = -298;
constexpr double barLength = 600;

Timeline loadBar() {
    Timeline t("LoadBar");
    t.add(art("props/waiting/load_track"));
    t.add(art("props/waiting/load_cap")).at(barLeft, 0);
    t.add("bar", art("props/waiting/load_fill")).at(barLeft, 0);
    t.add("rider", art("props/waiting/strawberry"));
    return t;
}

}  // namespace

LoadBar::LoadBar() : Clip(loadBar()) {
    fill(0);
}

void LoadBar::fill(double share) {
    child("bar").setScale(share, 1);
    // At a share of 0.5 the strawberry is at x 2 and has turned once, by 360 degrees.
    child("rider").setPose({.x = barLeft + barLength * share, .rotation = 720 * share});
}

Symbol hoppingCupcakes() {
    Timeline t("HoppingCupcakes", 36);
    int place = 0;
    for (Color icing : {palette::pink, palette::blue, palette::yellow}) {
        // Jumps start on 2, 10 and 18, and the last settles on 36, the very end of the loop.
        const int jump = 2 + 8 * place;
        const double x = 130 * (place - 1);
        t.add(art("props/shadow")).at(x, 4).scale(0.55);
        t.add(art("props/waiting/cupcake", icing))
            .at(x, 0)
            .scale(0.8)
            .key(jump)
            .key(jump + 7, Ease::Out)
            .by(0, -30)
            .key(jump + 14, Ease::In)
            .by(0, 30)
            .scale(0.88, 0.72)
            .key(jump + 18)
            .scale(0.8);
        ++place;
    }
    return t;
}

Symbol hoppingFruit() {
    constexpr std::array fruit{"strawberry", "orange_slice", "banana_slice", "kiwi_slice",
                               "blueberry",  "grapes",       "cherry"};
    Timeline t("HoppingFruit", 44);
    for (int i = 0; i < std::ssize(fruit); ++i) {
        const Point rest{(i - 3) * 150.0, 0};
        // Starts run from 2 to 26, so the last fruit settles on 43 of 44 frames; an eighth would
        // overrun the loop.
        const int start = 2 + 4 * i;
        t.add(art("props/shadow")).at(rest.x, 52).scale(0.6);
        Placement& piece = t.add(art(std::string("props/fruit/") + fruit.at(i))).at(rest).scale(1.6);
        piece.key(start).key(start + 7, Ease::Out).by(0, -100).rotate(i % 2 ? 14 : -14);
        piece.key(start + 13, Ease::In).at(rest).rotate(0).scale(1.75, 1.45).key(start + 17).scale(1.6);
    }
    return t;
}

}  // namespace props
