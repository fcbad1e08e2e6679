/*
 * Gives the looks and positions of the layers, their creams and the decoration, so that every
 * picture of the cake built from them lines up.
 */
#include "recipes/layers/LayerCake.h"

#include <cmath>
#include <numbers>

#include "engine/Text.h"
#include "recipes/Looks.h"

namespace recipes {

using namespace engine;

namespace {

/// Clockwise from the right, so 90 degrees is the near edge.
Point onRim(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {138 * std::cos(angle), 35 * std::sin(angle)};
}

}  // namespace

Art layerPicture(int layer) {
    // The colours run from the top down: layer 6 takes index 0 and layer 1 index 5.
    return bakedLayer(colours::layers.at(layerCount - layer));
}

Point layerPlace(int layer) {
    return {0, -23.0 - 52 * (layer - 1)};
}

Art creamPicture(int layer, Color colour) {
    return art(layer == layerCount ? "recipes/layers/glaze" : "recipes/layers/filling", creamDye(colour));
}

Point creamPlace(int layer) {
    return layerPlace(layer) - Point{0, layer == layerCount ? 36.0 : 33.0};
}

Swirls topSwirls() {
    Swirls swirls;
    // Nine steps of 40 degrees close the full circle, beginning at the far left.
    for (double degrees = 230; swirls.size() < 9; degrees += 40) swirls.push_back({onRim(degrees), 0.84});
    return swirls;
}

Symbol garland(const Symbol& fruit) {
    Timeline t("Garland");
    int fruitCount = 0;
    const auto addFruit = [&](double degrees) {
        t.add(numbered("fruit", ++fruitCount), fruit).at(onRim(degrees) + Point{0, -12}).scale(0.76);
    };
    // Added from back to front: side fruit, near swirls, then the nearer fruit with the one at 90
    // degrees last. The numbers follow this order, not the angle.
    for (double degrees : {10, 170}) addFruit(degrees);
    addSwirls(t, frontRow(topSwirls()));
    for (double degrees : {50, 130, 90}) addFruit(degrees);
    return t;
}

Art firstFruit() {
    return art("props/fruit/strawberry");
}

}  // namespace recipes
