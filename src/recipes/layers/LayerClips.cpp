/*
 * Assembles the pictures and clips of the layer cake stage and places them on the root. The stand
 * exists twice: an intro that slides in, and the one that holds the cake with its layers, creams
 * and decorations, mostly invisible until play reveals them. Plates, bowl, knife and toppings wait
 * off to the left. `LayerStage` and `CakeTop` reach these parts by name, so a renamed child must
 * be renamed in their paths too.
 */
#include "props/Motion.h"
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/Looks.h"
#include "recipes/cakes/Flourishes.h"
#include "recipes/cakes/Plates.h"
#include "recipes/layers/Knife.h"
#include "recipes/layers/LayerCake.h"
#include "recipes/layers/LayerStage.h"
#include "recipes/topper/Topper.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

Symbol cakeStandIntro() {
    Timeline t("CakeStandIntro", 18);
    // Slides in from 500 to the right and arrives on frame 17, where `cake_func` swaps it for the
    // real stand.
    t.add(cakeStand(1)).at(500, 0).key(3).key(17, Ease::Back).at(0, 0);
    t.stop(1).stop(18);
    callOn(t, 17, &LayerStage::cake_func);
    return t;
}

Symbol pipingTarget() {
    // One stroke for each of the nine swirls, in the order of `topSwirls`. Changing the number of
    // swirls means changing this list.
    const std::vector<Stroke> strokes{{4, 8},   {11, 15}, {18, 21}, {24, 29}, {32, 36},
                                      {39, 43}, {45, 50}, {52, 57}, {59, 64}};
    Timeline piping("CakePipingClip", 64);
    // The end point is made relative to the glaze: (893, 115.8) less the stand and the cream's
    // place gives (-143, -131.2).
    addPiping(piping, topSwirls(), strokes,
              {.first = 2, .last = 64, .to = CakeTop::coneLifted - standPlace - creamPlace(layerCount)});
    piping.stop(1);
    endOn(piping, 64, &LayerStage::cone_retrun);

    Timeline t("PipingTarget");
    t.add(zone(360, 240));
    t.add("crm", piping);
    return t;
}

// The crown goes in between the far swirls and the garland, so the near swirls and fruit cover its
// foot. Its name `a` is the end of the path `shape_mc.aa.a` that `CakeTop` settles.
Symbol dressedTop(Symbol crown) {
    Timeline t("DressedTop");
    addSwirls(t, backRow(topSwirls()));
    t.add("a", std::move(crown)).at(topperFoot + topperMiddle);
    t.add("garland", garland(firstFruit()));
    return t;
}

Symbol crownedTop() {
    return shapeDisplay([](Shape shape) { return dressedTop(topper(shape)); }, {"NestedTopperDisplay", "aa"});
}

Symbol risingCake() {
    Timeline t("LayerCake");
    for (int layer = 1; layer <= layerCount; ++layer) {
        // Layer and cream alternate from the bottom up, so each new layer covers the cream beneath
        // it. The layers start transparent and appear when dropped.
        t.add(numbered("s", layer), layerPicture(layer)).at(layerPlace(layer)).alpha(0);
        t.add(numbered("c", layer), layerCreamClip(layer, standPlace + creamPlace(layer)))
            .at(creamPlace(layer));
    }
    const Point top = creamPlace(layerCount);
    // The three states of the top share one origin, so swapping them moves nothing.
    t.add("cream", pipingTarget()).at(top);
    t.add("nuts", dressedTop(nothing())).at(top).alpha(0);
    t.add("shape_mc", crownedTop()).at(top).alpha(0);
    return t;
}

Symbol standWithCake() {
    Timeline t("CakeStand");
    t.add(cakeStand(1));
    t.add("cks", risingCake());
    for (int layer = 1; layer <= layerCount; ++layer) {
        // The drop zones belong to the stand and not to `cks`, so their paths are
        // `cake_plate2.hit1` and onwards.
        t.add(numbered("hit", layer), zone(340, 220)).at(layerPlace(layer));
    }
    return t;
}

Symbol layerOnPlate(int layer) {
    Timeline t("LayerOnPlate");
    t.add(shadow(440, 56));
    t.add(art("props/vessels/plate", palette::pink)).at(0, 8).scale(1.06);
    // Named apart from the plate, so that the layer alone can be hidden while its dummy is
    // carried.
    t.add("c", layerPicture(layer)).at(-0.75, -16.05);
    return t;
}

/// Frame 2, the carried look, is a little tilted.
Symbol carriable(const Symbol& look) {
    constexpr double tilt = -6;
    return looks("Carriable", {turning(look, tilt, 0), turning(look, 0, tilt)});
}

Symbol berries() {
    constexpr Point pile[]{{-28, -52}, {32, -52}, {-62, -22}, {62, -22}, {0, -20}};
    Timeline t("Berries");
    // The berries lean outwards with their distance from the middle: x -62 gives about -20.7
    // degrees, x 0 none.
    for (const Point spot : pile) t.add(firstFruit()).at(spot).scale(0.9).rotate(spot.x / 3);
    return t;
}

Vessel berryDish() {
    return smallBowl(palette::green);
}

Symbol berryBowl() {
    Timeline t("BerryBowl");
    t.add(berryDish().picture("back"));
    // Between the bowl's back and front, so the front wall hides the lower berries.
    t.add("berries", berries()).at(-3.5, -29.7);
    t.add(berryDish().picture("front"));
    return t;
}

Symbol topperOnPlate() {
    Timeline t("TopperOnPlate");
    t.add(topperPlate()).at(0, -17);
    t.add("ss", shapeDisplay(topper, {"TopperDisplay", "a"})).at(0, -21.35);
    return t;
}

}  // namespace

void addLayerStage(Timeline& root) {
    Layout stage(root, 24);
    stage.add("cake_plate1", cakeStandIntro()).at(standPlace);
    stage.add("cake_plate2", onDemand(standWithCake)).at(standPlace);
    for (int layer = 1; layer <= layerCount; ++layer) {
        stage.add(numbered("pake", layer), layerOnPlate(layer)).at(offLeft, 545);
        // Each plate has a separate dummy, hidden at first, that stands in for the layer during
        // its drag.
        stage.add(numbered("dum_cake", layer), carriable(layerPicture(layer))).hidden();
    }
    stage.add("knife_shad", knifeShadow()).at(-700, 505.9);
    stage.add("bowl_mc1", onDemand(creamDipBowl)).at(-700, 545);
    stage.add("knife_mc", creamKnife()).at(-700, 505.7);
    stage.add("cone_shad", coneShadow()).at(offLeft, 546);
    stage.add("cone_mc", pipingCone()).at(offLeft, 528.85);
    stage.add("berry_shad", shadow(280, 36)).at(offLeft, 572.95);
    stage.add("berry_bow", berryBowl()).at(offLeft, 509.55);
    stage.add("dum_berry", carriable(berries())).hidden();
    stage.add("shape_plate", topperOnPlate()).at(offLeft, 530.5);
    stage.add("dum_sha", shapeDisplay(topper, {"ShiftedShapeDisplay", "a", 1})).hidden();
    stage.add("hand_mc6", make<HintHand>());
    stage.behaviour<LayerStage>();
}

}  // namespace recipes
