/*
 * Draws the chocolate piece bare, with a choice of toppings, or as the child finished it. The
 * later forms build on the earlier ones, and the frame number of `toppedPiece` is what the chosen
 * topping is stored as.
 */
#include "recipes/topper/Topper.h"

#include "recipes/Looks.h"
#include "recipes/Root.h"
#include "recipes/cakes/Flourishes.h"
#include "recipes/cakes/Plates.h"

namespace recipes {

using namespace engine;

namespace {

// The order fixes the frames: `face` is on frame 2 and `daisy` on frame 7. Changing it changes
// what a stored choice shows.
constexpr std::array<const char*, toppingCount> toppings{"face", "sprinkles", "rainbow",
                                                         "star", "drizzle",   "daisy"};

}  // namespace

Art barePiece(Shape shape, Color colour) {
    return art("recipes/topper/piece_" + nameOf(shape), colour);
}

Symbol toppedPiece(Shape shape, Color colour) {
    Timeline t("ToppedPiece", 1 + toppingCount);
    t.add(barePiece(shape, colour));
    int frame = 1;
    for (const std::string topping : toppings) {
        t.add(popping(art("recipes/topper/topping_" + topping), 0.7)).frame(++frame).scale(1.12);
    }
    t.stop(1);
    return t;
}

Symbol finishedPiece(Shape shape, Color colour) {
    // The choice is read when a node is created, not when the symbol is built, so a symbol made
    // beforehand still shows the current topping.
    return Symbol([piece = toppedPiece(shape, colour)] {
        const auto node = piece.create();
        dynamic_cast<Clip&>(*node).gotoAndStop(state().cream_varr);
        return node;
    });
}

Symbol topper(Shape shape) {
    return finishedPiece(shape, colours::chocolate);
}

Symbol topperPlate() {
    constexpr int lace = 7;
    return restingPlate(lace, 350, 236);
}

}  // namespace recipes
