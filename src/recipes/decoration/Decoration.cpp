/*
 * Builds both decoration stages from their `Decoration` descriptions, so the two differ in data
 * alone. A category is known by its place in the list: the third one has the button `obj3` and
 * frame 3 of the item panel, and `DecorationStage` gets from one to the other by that number.
 */
#include "recipes/decoration/Decoration.h"

#include "recipes/Layout.h"
#include "recipes/cakes/Choices.h"
#include "recipes/cakes/Icing.h"
#include "recipes/decoration/DecorationStage.h"

namespace recipes {

using namespace engine;

namespace {

Symbol categoryPages(const Category& category, Color colour) {
    std::vector<Symbol> samples;
    for (int item = 1; item <= itemCount; ++item) samples.push_back(category.sample(item));
    return pages(samples, colour);
}

Symbol itemPanel(const Decoration& decoration) {
    Timeline t("ItemPanel", static_cast<int>(decoration.categories.size()));
    addShelf(t, decoration.colour);
    int frame = 0;
    for (const Category& category : decoration.categories) {
        t.add("itms", categoryPages(category, decoration.colour)).frame(++frame);
    }
    addArrows(t);
    t.stop(1);
    return t;
}

Symbol doneHolder() {
    Timeline t("DecorationDoneHolder");
    t.add("done_mc", doneButton());
    return t;
}

void addDecorationStage(Timeline& root, const Decoration& decoration) {
    Layout stage(root, decoration.level);
    stage.add(decoration.cakeName, onDemand(decoration.cake)).at(decoration.madeAt);
    int number = 0;
    for (const Category& category : decoration.categories) {
        // Holds copies, because the builder runs on demand and the `Decoration` passed in by
        // `addDecorationStages` is only a temporary.
        const auto button = [category, colour = decoration.colour, side = decoration.buttonSide] {
            return choiceButton(category.sample(category.emblem), colour, side);
        };
        stage.add(numbered("obj", ++number), onDemand(button)).at(offLeft, 560);
    }
    // Starts in its raised place, from which the first press on a category brings it down.
    stage.add("item_panel", onDemand([decoration] { return itemPanel(decoration); }))
        .at(decoration.panelPlace.x, DecorationStage::panelRaised);
    stage.add("done", doneHolder()).at(decoration.donePlace.x, stageHeight + 300);
    stage.behaviour<DecorationStage>(decoration);
}

}  // namespace

// Stops on frame 1, so a cake starts with item 1 of each such part. The result is still a
// `Timeline`, which lets a caller lay more over the looks, as the marble cake's glaze does with
// its swirls.
Timeline cakePart(const ItemLook& look, const std::string& child) {
    Timeline t("CakePart", itemCount);
    for (int item = 1; item <= itemCount; ++item) t.add(child, look(item)).frame(item);
    t.stop(1);
    return t;
}

ItemLook creamSamples(Color (*colourOf)(int item)) {
    return [colourOf](int item) { return art("recipes/decoration/cream_sample", creamDye(colourOf(item))); };
}

void addDecorationStages(Timeline& root) {
    addDecorationStage(root, layerCakeDecoration());
    addDecorationStage(root, marbleCakeDecoration());
}

}  // namespace recipes
