#include "recipes/layers/LayerStage.h"

#include "recipes/cakes/Choices.h"
#include "recipes/cakes/Flourishes.h"
#include "recipes/layers/LayerCake.h"

namespace recipes {

using namespace engine;

namespace {

struct LayerHeights {
    double layerHint, knifeHint, knifeLifted;
};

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

Node& cake() {
    return root().child("cake_plate2.cks");
}

/// For a member's `onMiss`: the carried clip shows its resting look on the way home.
std::function<void()> rest(std::string carried) {
    return [carried] { root().clip(carried).gotoAndStop(1); };
}

/// What the three things that go on top of the cake have in common.
DragMember ontoTheTop(DragMember member) {
    member.zone = "cake_plate2.cks.cream";
    member.takeSound = "Tan";
    member.heldHint = Point{1034.55, 51.75};
    member.heldHand = "hand_mc6";
    member.restoresDepth = false;
    return member;
}

}  // namespace

Point LayerStage::knifeLifted(int layer) {
    return {878.85, heights.at(layer - 1).knifeLifted};
}

void LayerStage::preset() {
    root().child("cake_plate2").visible = false;
}

void LayerStage::begin() {
    root().clip("cake_plate1").gotoAndPlay(2);
}

void LayerStage::cake_func() {
    root().child("cake_plate2").visible = true;
    root().child("cake_plate1").visible = false;
    delay(500, *this, &LayerStage::aftr_twen);
}

void LayerStage::aftr_twen() {
    if (++cake_v > layerCount) {
        delay(1000, *this, &LayerStage::bringCone);
        return;
    }
    slide({0.4, {{numbered("pake", cake_v), 241, 545}}}, *this,
          [this] { delay(400, *this, [this] { drag.arm(pake_mc_take()); }); });
}

DragMember LayerStage::pake_mc_take() {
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
                    clearAway({0.4, {{plate, -600}}}, &LayerStage::bringKnife);
                },
            .onMiss = rest(dummy)};
}

void LayerStage::bringKnife() {
    const Slide in{0.4,
                   {{"knife_mc", knifeHome.x, knifeHome.y},
                    {"knife_shad", 604.25, 505.9},
                    {"bowl_mc1", creamBowlPlace.x, creamBowlPlace.y}}};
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
            .onMiss = rest("knife_mc")};
}

void LayerStage::cream_knife_take() {
    drag.attach({.taken = "knife_mc",
                 .zone = numbered("cake_plate2.hit", cake_v),
                 .heldHint = Point{hintX, heights.at(cake_v - 1).knifeHint},
                 .carriedFrame = 3,
                 .hiddenWhileAway = "knife_shad",
                 .returnPoint = knifeHome,
                 .sticky = true,
                 .restoresDepth = false,
                 .onDrop = [this] { cake().clip(numbered("c", cake_v)).gotoAndPlay(2); }});
}

void LayerStage::cream_knf_twn() {
    root().clip("knife_mc").gotoAndStop(1);
    cheer(cake().child(numbered("s", cake_v)), 190);
    drag.bringBack(knifeLifted(cake_v), 0.4, [this] {
        clearAway({0.4, {{"knife_mc knife_shad bowl_mc1", -700}}}, &LayerStage::aftr_twen);
    });
}

void LayerStage::bringCone() {
    slide({0.4, {{"cone_mc", 360.2, 528.85}, {"cone_shad", 361.7, 546}}}, *this,
          [this] { drag.arm(cone_mc_take()); });
}

DragMember LayerStage::cone_mc_take() {
    return ontoTheTop({.taken = "cone_mc",
                       .armedHint = Point{366.25, 324.05},
                       .carriedFrame = 2,
                       .hiddenWhileAway = "cone_shad",
                       .onDrop = [] { cake().clip("cream.crm").gotoAndPlay(2); },
                       .onMiss = rest("cone_mc")});
}

void LayerStage::cone_retrun() {
    root().clip("cone_mc").gotoAndStop(1);
    drag.bringBack(coneLifted, 0.4, [this] {
        clearAway({0.4, {{"cone_mc cone_shad", -600}}}, &LayerStage::bringBerries);
    });
}

void LayerStage::bringBerries() {
    slide({0.4, {{"berry_bow", 329.2, 509.55}, {"berry_shad", 337.4, 572.95}}}, *this,
          [this] { drag.arm(berry_mc_take()); });
}

DragMember LayerStage::berry_mc_take() {
    const auto scatter = [this] {
        cake().child("cream").visible = false;
        cake().child("nuts").setAlpha(1);
        for (Node* berry : family(cake().child("nuts.garland"), "fruit")) settle(*berry);
        cheer(cake().child("nuts"));
        clearAway({0.4, {{"berry_bow berry_shad", -600}}}, &LayerStage::bringTopper);
    };
    return ontoTheTop({.taken = "berry_bow",
                       .dummy = "dum_berry",
                       .dropSound = "objectPut",
                       .armedHint = Point{335, 288},
                       .carriedFrame = 2,
                       .hiddenWhileAway = "berry_bow.berries",
                       .returnPoint = Point{325.7, 479.85},
                       .onDrop = scatter,
                       .onMiss = rest("dum_berry")});
}

void LayerStage::bringTopper() {
    slide({0.4, {{"shape_plate", 332.65, 530.5}}}, *this, [this] { drag.arm(sha_mc_take()); });
}

DragMember LayerStage::sha_mc_take() {
    const auto crown = [this] {
        cake().child("nuts").setAlpha(0);
        cake().child("shape_mc").setAlpha(1);
        cheer(cake().child("shape_mc"), 220);
        settle(cake().child("shape_mc.topper"));
        finish();
    };
    return ontoTheTop({.taken = "shape_plate",
                       .dummy = "dum_sha",
                       .dropSound = "objectPut",
                       .armedHint = Point{355.15, 253.05},
                       .hiddenWhileAway = "shape_plate.ss",
                       .returnPoint = Point{332.65, 509.15},
                       .onDrop = crown});
}

void LayerStage::clearAway(Slide away, void (LayerStage::*next)()) {
    delay(500, *this, [this, away = std::move(away), next] { slide(away, *this, next); });
}

}  // namespace recipes
