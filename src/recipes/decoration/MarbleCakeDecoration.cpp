/*
 * Describes recipe B's cake and the choices for dressing it. The cake is stacked from the plate
 * upwards, with the filling between its halves and the glaze and sprinkles on top. Plate, glaze,
 * topper and sprinkles are clips that `marbleCakeDecoration` names by path, so each keeps its own
 * frame when another one changes.
 */
#include "recipes/cakes/Flourishes.h"
#include "recipes/cakes/Plates.h"
#include "recipes/cream/MarbleCake.h"
#include "recipes/decoration/Decoration.h"
#include "recipes/decoration/Sprinkles.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

constexpr std::array<const char*, itemCount> toppers{"candles", "unicorn",   "crown",  "rainbow",
                                                     "teddy",   "butterfly", "rocket", "balloons"};

Symbol ornament(int item) {
    return art(std::string("recipes/decoration/top_") + toppers.at(item - 1));
}

/// This cake starts out pink, and has white last.
Color cream(int item) {
    // Item 1 gives `creams[1]`, pink; item 8 wraps round to `creams[0]`, white.
    return creams.at(item % itemCount);
}

/// The topper stands on every frame, so a new colour keeps it.
Symbol glazedTop(Shape shape) {
    Timeline t = cakePart([shape](int item) { return popping(coating(shape, 2, cream(item)), 0.96); });
    addSwirls(t, backRow(edgeSwirls(shape)));
    // Added between the two rows of swirls, so the topper stands behind the front row and before
    // the back one.
    t.add("top", cakePart([](int item) { return popping(ornament(item), 0.4); })).at(0, 16);
    addSwirls(t, frontRow(edgeSwirls(shape)));
    return t;
}

Symbol cakeOf(Shape shape) {
    Timeline t("MarbleCake");
    t.add("plate", cakePart([](int item) { return popping(platter(item), 0.9); }));
    t.add(marbleCake(shape, 1)).at(halfPlace(1));
    t.add(coating(shape, 1, colours::frosting)).at(coatingPlace(1));
    t.add(marbleCake(shape, 2)).at(halfPlace(2));
    t.add("cream", glazedTop(shape)).at(coatingPlace(2));
    // Shares the glaze's place, because the landing places are worked out from the same edge
    // swirls.
    t.add("springle", sprinkling(shape)).at(coatingPlace(2));
    return t;
}

Symbol cake() {
    // Puts off the question of the shape until the cake is created, as it has to be built for one
    // shape only.
    return Symbol([] { return cakeOf(chosenShape()).create(); });
}

}  // namespace

Decoration marbleCakeDecoration() {
    // Only the sprinkles have a leading frame, the empty one, so this cake starts without any.
    return {.level = 62,
            .cakeName = "final_cake",
            .cake = cake,
            .madeAt = platterPlace,
            .cakePose = {975, 600, 1.08, 1.08},
            .cakeEndX = 573,
            .panelPlace = {578.05, 94.9},
            .donePlace = {572, 598.9},
            .colour = palette::blue,
            .buttonSide = 170,
            .categories = {{"final_cake.cream.top", ornament, 2},
                           {"final_cake.cream", creamSamples(cream)},
                           {"final_cake.springle", sprinkleSample, 1, 1},
                           {"final_cake.plate", plateSample, 2}}};
}

}  // namespace recipes
