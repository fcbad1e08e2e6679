/*
 * Builds the pictures, contents and positions that neighbouring stages share, so that an object
 * left by one stage reappears unchanged in the next. The functions return fresh values and keep no
 * state. Several points repeat the ends of slides in `Exits.cpp`, and the two must be changed
 * together.
 */
#include "recipes/Looks.h"

#include "props/Motion.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

constexpr Point butterPlace{304, 490};
constexpr Point trayPlace{878, 490};

Symbol butterPicture(const char* name) {
    return posed(art(name), poseAt({}, 1.3));
}

}  // namespace

HandOver wrappedButter() {
    return {butterPicture("props/ingredients/butter_wrapped"), butterPlace};
}

HandOver butterPaper() {
    return {butterPicture("props/ingredients/butter_paper"), butterPlace};
}

HandOver unwrappedButter() {
    return {butterPicture("props/ingredients/butter"), butterPlace};
}

HandOver butterBoard(Recipe recipe) {
    if (recipe == Recipe::A) return {group({shadow(640, 100), art("props/vessels/board")}), {400, 540}};
    return {group({shadow(440, 60), art("props/vessels/plate", palette::pink)}), {372.25, 540}};
}

std::vector<std::pair<Art, Pose>> butterPieces() {
    std::vector<std::pair<Art, Pose>> pieces;
    for (const Thing& cube : butterCubes(8)) {
        // Spots are stretched more across than down: a cube at (1, 1) would land on (125, 56).
        pieces.emplace_back(cube.art,
                            poseAt({cube.spot.x * 125, cube.spot.y * 42 + 14}, cube.scale, cube.angle));
    }
    return pieces;
}

HandOver cutButter(Recipe recipe) {
    Timeline t("CutButter");
    for (const auto& [cube, pose] : butterPieces()) t.add(cube).pose(pose);
    return {t, recipe == Recipe::A ? Point{400, 510} : Point{367.9, 515}};
}

HandOver chocolateTray() {
    return {group({shadow(600, 136), art("recipes/chocolate_tray")}), trayPlace};
}

HandOver chocolateSheet() {
    return {art("recipes/chocolate_sheet"), trayPlace};
}

// Both points are where rows 14 and 51 of `Exits.cpp` bring `bowl_mc` to rest; with another value
// here the bowl would jump between the stages.
StandingBowl batterBowl(Recipe recipe) {
    const Contents batter{0.92, colours::batter, {swirl(colours::batter)}};
    if (recipe == Recipe::A) return {mixingBowl(palette::blue, 0.96), batter, {1069.6, 461.55}};
    return {mixingBowl(palette::pink, 0.92), batter, {1016.4, 488.05}};
}

// Bowls run from 1 to 6 in recipe A and from 1 to 7 in recipe B; `at` throws for others. Row 54 of
// `Exits.cpp` moves each ring bowl 440 to the right, bowl 1 from 237 to 677, so a new x here needs
// a new one there.
StandingBowl colouredBatter(Recipe recipe, int bowl) {
    constexpr std::array<Point, colours::layers.size()> layerPlaces{
        {{137.65, 437.5}, {386.1, 437.5}, {632.5, 437.5}, {137.65, 590.5}, {386.1, 590.5}, {632.5, 590.5}}};
    constexpr std::array<Point, colours::rings.size()> ringPlaces{
        {{237, 604}, {438.2, 604}, {631.7, 604}, {131.25, 440}, {342.45, 440}, {543.65, 440}, {737.1, 440}}};
    const auto stirred = [](Color colour, double size, Point at) {
        return StandingBowl{tintedBowl(colour, size), {0.8, colour, {swirl(colour)}}, at};
    };
    const int index = bowl - 1;
    return recipe == Recipe::A ? stirred(colours::layers.at(index), 1.12, layerPlaces.at(index))
                               : stirred(colours::rings.at(index), 1, ringPlaces.at(index));
}

StandingBowl frostingBowl() {
    return {mixingBowl(palette::blue, 0.96),
            {0.85, colours::frosting, {peaks(colours::frosting)}},
            {1056.65, 486.05}};
}

StandingBowl sharedFrosting() {
    return {smallBowl(palette::green, 1.15), {0.85, colours::frosting}, {587.25, 489.65}};
}

// Takes the level, 0.85, from `sharedFrosting`, so the surface stays at the same height while
// colour and swirl change.
Contents pinkFrosting() {
    return {sharedFrosting().contents.level, colours::pinkFrosting, {swirl(colours::pinkFrosting)}};
}

}  // namespace recipes
