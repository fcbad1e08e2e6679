/*
 * Stacks the cake in a loop: a layer is dragged to the stand, the knife is dipped in the bowl, and
 * its cream is spread on that layer. Drops start the clips, and the clips' last frames call back
 * for the next step. `cake_v` names the current layer in every path, so it may change only in
 * `aftr_twen`, between two rounds. After the last layer `CakeTop` takes over.
 */
#include "recipes/layers/LayerStage.h"

#include "recipes/cakes/Flourishes.h"
#include "recipes/layers/LayerCake.h"
#include "recipes/layers/Phases.h"

namespace recipes {

using namespace engine;

namespace {

struct LayerHeights {
    double layerHint, knifeHint, knifeLifted;
};

// One row for each layer from the bottom up; the heights get smaller as the stack rises.
constexpr std::array<LayerHeights, layerCount> heights{{
    {355, 335, 442.65},
    {307, 287, 362.65},
    {221, 221, 302.65},
    {161, 161, 262.65},
    {97, 107, 222.65},
    {62, 56, 182.65},
}};

constexpr double hintX = 1045;
constexpr Point knifeHome{594.95, 505.7};

}  // namespace

Point LayerStage::knifeLifted(int layer) {
    // Layers count from 1 and rows from 0, so layer 1 reads 442.65. The checked access throws for
    // a layer outside the table.
    return {878.85, heights.at(layer - 1).knifeLifted};
}

void LayerStage::preset() {
    root().child("cake_plate2").visible = false;
}

void LayerStage::begin() {
    root().clip("cake_plate1").gotoAndPlay(2);
}

void LayerStage::cake_func() {
    // The stand with the cake takes the place of the intro, which has just come to rest at the
    // same point.
    root().child("cake_plate2").visible = true;
    root().child("cake_plate1").visible = false;
    delay(500, *this, &LayerStage::aftr_twen);
}

void LayerStage::aftr_twen() {
    // Counts up before use: once layer 6 is done the counter becomes 7, and the cone is brought
    // instead of another plate.
    if (++cake_v > layerCount) return after(1000, [this] { top_.bringCone(); });
    slide({0.4, {{numbered("pake", cake_v), 241, 545}}}, *this,
          [this] { delay(400, *this, [this] { drag.arm(pake_mc_take()); }); });
}

DragMember LayerStage::pake_mc_take() {
    // The paths are built now and captured by value, so the drop settles and clears the objects of
    // this layer.
    const std::string plate = numbered("pake", cake_v);
    const std::string dummy = numbered("dum_cake", cake_v);
    const std::string layer = numbered("cake_plate2.cks.s", cake_v);
    return {.taken = plate,
            .dummy = dummy,
            .zone = numbered("cake_plate2.hit", cake_v),
            .takeSound = "Tan",
            .dropSound = "objectPut",
            .armedHint = above(plate, 180),
            .heldHint = Point{hintX, heights.at(cake_v - 1).layerHint},
            .carriedFrame = 2,
            .hiddenWhileAway = plate + ".c",
            .preview = layer,
            .returnPoint = Point{240.25, 528.95},
            .restoresDepth = false,
            .onDrop =
                [this, plate, layer] {
                    settle(root().child(layer));
                    clearAway(*this, {0.4, {{plate, -600}}}, &LayerStage::bringKnife);
                },
            .onMiss = layDown(dummy)};
}

void LayerStage::bringKnife() {
    const Slide in{
        0.4, {{"knife_mc", knifeHome.x, knifeHome.y}, {"knife_shad", 604.25, 505.9}, {"bowl_mc1", 241, 545}}};
    slide(in, *this, [this] { drag.arm(knife_mc_take()); });
}

DragMember LayerStage::knife_mc_take() {
    return {.taken = "knife_mc",
            .zone = "bowl_mc1.hit",
            .takeSound = "Tan",
            .armedHint = Point{616, 225},
            .heldHint = Point{241, 258},
            .carriedFrame = 2,
            .hiddenWhileAway = "knife_shad",
            .restoresDepth = false,
            .onDrop = [] { root().clip("bowl_mc1").playFromNextFrame(); },
            .onMiss = layDown("knife_mc")};
}

void LayerStage::cream_knife_take() {
    // Uses the knife's frame 3, with cream on it, and the drop zone of the layer just laid. The
    // drop plays that layer's cream clip, which ends in `cream_knf_twn`.
    drag.attach({.taken = "knife_mc",
                 .zone = numbered("cake_plate2.hit", cake_v),
                 .heldHint = Point{hintX, heights.at(cake_v - 1).knifeHint},
                 .carriedFrame = 3,
                 .hiddenWhileAway = "knife_shad",
                 .returnPoint = knifeHome,
                 .sticky = true,
                 .restoresDepth = false,
                 .onDrop = [this] { risingCake().clip(numbered("c", cake_v)).gotoAndPlay(2); }});
}

void LayerStage::cream_knf_twn() {
    // Frame 1 is the bare knife, as its cream is now on the cake.
    root().clip("knife_mc").gotoAndStop(1);
    cheer(risingCake().child(numbered("s", cake_v)), 190);
    // Starts from the point where the clip's own knife left off, so the real one takes over
    // without a jump. Only after everything has been cleared away does the next layer begin.
    drag.bringBack(knifeLifted(cake_v), 0.4, [this] {
        clearAway(*this, {0.4, {{"knife_mc knife_shad bowl_mc1", -700}}}, &LayerStage::aftr_twen);
    });
}

void LayerStage::cone_retrun() {
    top_.cone_retrun();
}

}  // namespace recipes
