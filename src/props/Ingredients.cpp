/*
 * Finds a pack's pictures by its name and an ending, and passes on its colour, so a dyed copy
 * gives dyed pictures.
 */
#include "props/Ingredients.h"

#include "engine/Timeline.h"

namespace props {

using namespace engine;

namespace {

Art picture(const Ingredient& ingredient, const char* ending) {
    return art("props/ingredients/" + std::string(ingredient.name) + ending, ingredient.colour);
}

}  // namespace

Art Ingredient::full() const {
    return picture(*this, "");
}

Art Ingredient::empty() const {
    return picture(*this, runsEmpty ? "_empty" : "");
}

Art Ingredient::lid() const {
    return picture(*this, "_lid");
}

Symbol Ingredient::looseLid() const {
    Timeline t("Lid");
    // Needs a lidCentre, as value() throws without one. Flour's (0, -76) moves the lid by (0, 76),
    // onto the origin.
    t.add(lid()).at(lidCentre.value() * -1);
    return t;
}

Symbol Ingredient::closed() const {
    return lidCentre ? group({full(), lid()}) : Symbol(full());
}

}  // namespace props
