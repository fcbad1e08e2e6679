#include "recipes/topper/TopperStage.h"

#include "engine/Tweens.h"
#include "recipes/cakes/Choices.h"
#include "recipes/cakes/Flourishes.h"

namespace recipes {

using namespace engine;

namespace {

constexpr Point overSheet{901, 249.05};

Clip& bowl() {
    return root().clip("bowl_mc1");
}

void playOn() {
    bowl().playFromNextFrame();
}

std::string markPath() {
    return numbered("bowl_mc1.shapes.a", state().shape_var);
}

Clip& pieceOnPlate() {
    return root().clip(numbered("shape_plate.shape_mv.s", state().shape_var));
}

std::vector<Node*> toppingButtons() {
    return family(bowl().child("panel_mc.sha"), "a");
}

void markTopping() {
    markChoice(toppingButtons(), pieceOnPlate().currentFrame() - 1);
}

void showCutterAtRest() {
    root().clip("shape_mc").gotoAndStop(1);
}

}  // namespace

void TopperStage::preset() {
    state().shape_var = 1;
}

void TopperStage::begin() {
    bowl().gotoAndPlay(2);
}

void TopperStage::select_shape() {
    const auto buttons = family(bowl(), "s");
    armOneChoice(buttons, *this, [this](int shape) { s_slected(shape); });
    armHoverGrow(buttons, *this);
    hand().tap(above("bowl_mc1.s2", 200), bowl().child("s2"));
}

void TopperStage::s_slected(int shape) {
    host().playsound("Tan1");
    hand().hide();
    state().shape_var = shape;
    root().clip("dummy_shape").gotoAndStop(shape);
    root().clip("shape_mc.a").gotoAndStop(shape);
    playOn();
}

void TopperStage::cut_shape() {
    slide({0.9, {{"shape_mc", 279.05, 500}}}, *this, &TopperStage::next_shape_cut);
}

void TopperStage::next_shape_cut() {
    drag.arm(shape_taken_func());
}

DragMember TopperStage::shape_taken_func() {
    return {.taken = "shape_mc",
            .dummy = "dummy_shape",
            .zone = "bowl_mc1.hit",
            .takeSound = "Tan1",
            .armedHint = Point{293.5, 257},
            .heldHint = overSheet,
            .returnPoint = Point{279.75, 504.3},
            .onTake =
                [] {
                    root().clip("shape_mc").gotoAndStop(2);
                    root().clip(markPath()).gotoAndStop(2);
                },
            .onDrop = [] { root().clip(markPath()).gotoAndPlay(3); },
            .onMiss = [] { root().clip(markPath()).gotoAndStop(1); },
            .onReturn = showCutterAtRest};
}

void TopperStage::shape_obj_Twen() {
    drag.bringBack(cutterLifted, 0.4, [this] {
        showCutterAtRest();
        delay(300, *this, [this] { slide({0.4, {{"shape_mc", -669.95}}}, *this, &TopperStage::bringPlate); });
    });
}

void TopperStage::bringPlate() {
    root().clip("shape_plate.shape_mv").gotoAndStop(state().shape_var);
    slide({0.4, {{"shape_plate", 267.7, 527}}}, *this, &TopperStage::take_cut_chocoFun);
}

void TopperStage::take_cut_chocoFun() {
    drag.arm(take_cut_choco());
}

DragMember TopperStage::take_cut_choco() {
    return {.taken = "bowl_mc1.hit",
            .dummy = numbered("cutChoco", state().shape_var),
            .zone = "shape_plate",
            .takeSound = "Tan1",
            .armedHint = overSheet,
            .hiddenWhileAway = markPath(),
            .preview = "shape_plate.shape_mv",
            .returnPoint = pieceInSheet,
            .onTake = [] { bowl().clip("choco_mv").gotoAndStop(state().shape_var + 1); },
            .onDrop =
                [this] {
                    settle(pieceOnPlate());
                    cheer(root().child("shape_plate"));
                    delay(200, *this, playOn);
                },
            .onReturn = [] { bowl().clip("choco_mv").gotoAndStop(1); }};
}

void TopperStage::shape_aft_twn() {
    slide({0.4, {{"shape_plate", 1050, 527}}}, *this, playOn);
}

void TopperStage::twn_done() {
    slide({0.4, {{"done_mc", 1143.15, 661.95}}}, *this, &TopperStage::done_fn);
    hand().tap(above("bowl_mc1.panel_mc", 200), bowl().child("panel_mc.sha.a2"));
}

void TopperStage::panel_func() {
    armChoices(toppingButtons(), *this, [this](int topping) { apply_dec(topping); });
    armArrows(bowl().child("panel_mc"), "sha", *this, [this] { panel_func(); });
    markTopping();
}

void TopperStage::apply_dec(int topping) {
    host().playsound("Tan1");
    pieceOnPlate().gotoAndStop(topping + 1);
    markTopping();
    cheer(pieceOnPlate());
    if (root().child("done_mc").listens(events::press)) done_fn();
}

/// The hand leaves the toppings for Done only once one of them has been tried.
void TopperStage::done_fn() {
    const bool topped = pieceOnPlate().currentFrame() > 1;
    awaitTap("done_mc", topped ? std::optional(above("done_mc", 150)) : std::nullopt,
             [this] { done_funcc(); });
}

void TopperStage::done_funcc() {
    state().cream_varr = pieceOnPlate().currentFrame();
    disarmChoices(toppingButtons(), *this);
    disarmArrows(bowl().child("panel_mc"), *this);
    tween(root().child("done_mc"), 0.3, {.scaleX = 0.01, .scaleY = 0.01}, Ease::In);
    tween(pieceOnPlate(), 0.8, {.y = -70, .scaleX = 1.5, .scaleY = 1.5}, Ease::Back);
    cheer(pieceOnPlate(), 220);
    finish();
}

}  // namespace recipes
