#include "recipes/Looks.h"

#include "engine/Timeline.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

constexpr Point butterPlace{304, 490};
constexpr double butterScale = 1.3;
constexpr Point trayPlace{878, 490};

Symbol scaled(Symbol look, double scale) {
    Timeline t("Scaled");
    t.add(std::move(look)).scale(scale);
    return t;
}

}  // namespace

HandOver butterPaper() {
    return {scaled(art("props/ingredients/butter_paper"), butterScale), butterPlace};
}

HandOver unwrappedButter() {
    return {scaled(art("props/ingredients/butter"), butterScale), butterPlace};
}

HandOver butterBoard(Recipe recipe) {
    if (recipe == Recipe::A) return {group({shadow(640, 100), art("props/vessels/board")}), {400, 540}};
    return {group({shadow(440, 60), art("props/vessels/plate", palette::pink)}), {372.25, 540}};
}

HandOver cutButter(Recipe recipe) {
    Timeline t("CutButter");
    for (const Thing& cube : butterCubes(8)) {
        t.add(cube.art).at(cube.spot.x * 125, cube.spot.y * 42 + 14).scale(cube.scale).rotate(cube.angle);
    }
    return {t, recipe == Recipe::A ? Point{400, 510} : Point{367.9, 515}};
}

HandOver chocolateTray() {
    return {group({shadow(600, 136), art("recipes/chocolate_tray")}), trayPlace};
}

HandOver chocolateSheet() {
    return {art("recipes/chocolate_sheet"), trayPlace};
}

StandingBowl batterBowl(Recipe recipe) {
    const Contents batter{0.92, colours::batter, {swirl(colours::batter)}};
    if (recipe == Recipe::A) return {mixingBowl(palette::blue, 0.96), batter, {1069.6, 461.55}};
    return {mixingBowl(palette::pink, 0.96), batter, {1016.4, 488.05}};
}

StandingBowl frostingBowl() {
    return {mixingBowl(palette::blue, 0.96),
            {0.85, colours::frosting, {peaks(colours::frosting)}},
            {1056.65, 486.05}};
}

StandingBowl sharedFrosting() {
    return {smallBowl(palette::green, 1.15), {0.85, colours::frosting}, {587.25, 489.65}};
}

Contents pinkFrosting() {
    return {sharedFrosting().contents.level, colours::pinkFrosting, {swirl(colours::pinkFrosting)}};
}

}  // namespace recipes
