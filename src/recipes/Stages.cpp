/*
 * Assembles the main timeline: kitchens first, then the areas with their stages, and last the hint
 * hands and curtains. Backdrops, labels, hands and curtains are placed by level through `frameOf`,
 * which gives recipe A the frames 6 to 30 and recipe B 35 to 56. `resetRecipes` stands apart, as
 * it touches the shared state and not the timeline.
 */
#include "recipes/Stages.h"

#include "props/Kitchens.h"
#include "recipes/Chain.h"
#include "recipes/HintHand.h"
#include "recipes/Levels.h"
#include "recipes/Root.h"
#include "recipes/cream/CreamStage.h"
#include "recipes/cream/DesignStage.h"
#include "recipes/decoration/Decoration.h"
#include "recipes/eggs/EggStages.h"
#include "recipes/fetching/FetchingStages.h"
#include "recipes/knife/KnifeStages.h"
#include "recipes/layers/LayerStage.h"
#include "recipes/oven/OvenStages.h"
#include "recipes/pans/PanStage.h"
#include "recipes/pour/PourStages.h"
#include "recipes/sharing/SharingStages.h"
#include "recipes/topper/TopperStage.h"

namespace recipes {

using namespace engine;

namespace {

struct Backdrop {
    int firstLevel;
    int lastLevel;
    Art (*view)(props::Kitchen);
};

// A row must stay within one recipe, because its first level alone decides the kitchen's look.
// Levels 1 to 24 become frames 6 to 29.
constexpr Backdrop backdrops[]{
    {1, 24, props::kitchenCounter},
    {25, 25, props::partyTable},
    {41, 61, props::kitchenCounter},
    {62, 62, props::partyTable},
};

void addKitchens(Timeline& root) {
    for (const auto& [first, last, view] : backdrops) {
        const auto kitchen = recipeOf(first) == Recipe::A ? props::Kitchen::Layer : props::Kitchen::Marble;
        root.add("kitchen", view(kitchen)).frames(frameOf(first), frameOf(last));
    }
}

// Each level gets its own label, while one hand and one curtain span all the recipe's frames: for
// recipe B from level 41 on frame 35 to level 62 on frame 56.
void addFixtures(Timeline& root, Recipe recipe) {
    const int first = firstLevel(recipe);
    const int last = lastLevel(recipe);
    for (int level = first; level <= last; ++level) root.label(frameOf(level), labelOf(level));
    root.add("hand_mc", make<HintHand>()).frames(frameOf(first), frameOf(last));
    root.add("black_screen", stageCurtain()).frames(frameOf(first), frameOf(last)).tier(Tier::Cover);
}

}  // namespace

void addStages(Timeline& root) {
    addKitchens(root);
    // Later areas lie on top, which matters only where an object stays on into another area's stage.
    addCupboardStage(root);
    addButterStage(root);
    addFridgeStage(root);
    addKnifeStages(root);
    addBowlsStages(root);
    addPourStages(root);
    addCartonStages(root);
    addEggBoxStage(root);
    addCupsStages(root);
    addSixPlateOvenStage(root);
    addTwoPlateOvenStage(root);
    addTopperStage(root);
    addLayerStage(root);
    addPanStage(root);
    addCreamStage(root);
    addDesignStage(root);
    addDecorationStages(root);

    addFixtures(root, Recipe::A);
    addFixtures(root, Recipe::B);
}

// Assigning a whole new value puts `nxt` and the choices back to 1 and clears `ob`; a field added
// to `RecipeState` is reset with them.
void resetRecipes() {
    state() = {};
}

}  // namespace recipes
