/*
 * Takes recipe A from the packs to the eggs in one bowl. Level 9 pours items up to 8, then waits
 * for a tap that opens the carton; frame 2 of the carton finishes the level. Level 10 swaps it for
 * an empty carton with three loose eggs, poured as items 9 to 11, and level 11 finishes as soon as
 * it begins.
 */
#include "recipes/Cues.h"
#include "recipes/eggs/Carton.h"
#include "recipes/eggs/EggStages.h"
#include "recipes/pour/Plans.h"
#include "recipes/pour/PourStage.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int lastPack = 8;
constexpr int lastEgg = lastPack + eggsInCarton;
constexpr Point cartonPlace{slid, 618};

class CartonStage final : public PourStage {
public:
    CartonStage() : PourStage(lastPack) {}

private:
    void allPoured() override { delay(100, *this, &CartonStage::open_eggs); }
    void open_eggs() { awaitTap("eggs", Point{1093.6, 347.5}, eggs_open_func); }
    static void eggs_open_func() { root().clip("eggs.egg_item").gotoAndStop(2); }
};

class ClearingStage final : public KitchenStage {
    void begin() override { finish(); }
};

Symbol eggs() {
    Timeline opening = carton("CartonOpenClip");
    callOn(opening, 2, &KitchenStage::finish);
    Timeline t("Eggs");
    t.add("egg_item", opening);
    return t;
}

}  // namespace

void addCartonStages(Timeline& root) {
    const PourPlan plan = layerCakeEggPlan();
    // Where the carton ends up in level 9; the empty one takes the same place, so the swap does
    // not show as a jump.
    const Point place = standing(9, "eggs", cartonPlace);
    Layout packs(root, 9);
    Layout cracking(root, 10);

    addBowl(root, plan).until(frameOf(11));
    for (const PourStep& step : plan.steps) {
        if (step.item <= lastPack) addItem(root, step, 9, 11);
    }
    packs.add("eggs", eggs()).at(waiting(9, "eggs", cartonPlace)).until(frameOf(10));
    cracking.add("eggs_bowl", emptyCarton()).at(place).until(frameOf(11));
    // Counts down to keep egg 1, which is item 9, on top, as in the carton itself. The front is
    // added afterwards to cover their lower parts.
    for (int egg = eggsInCarton; egg >= 1; --egg) {
        addItem(root, {lastPack + egg, wares::egg(), place + eggPlace(egg)}, 10, 10);
    }
    cracking.add("carton_front", cartonFront()).at(place).passive();

    packs.behaviour<CartonStage>();
    cracking.behaviour<PourStage>(lastEgg);
    Layout(root, 11).behaviour<ClearingStage>();
}

}  // namespace recipes
