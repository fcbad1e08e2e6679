/*
 * Lets the player choose a shape, then has two pans of that shape filled by dragging colour bowls
 * onto them. The choice goes into the shared state, and panName builds the clip names from the
 * chosen shape. For each pan, next_spin slides it in and arms a bowl; a drop starts the pour,
 * Tween_clr_bowl returns the bowl, and inc_clr_func moves on to the next colour, the second pan or
 * the end.
 */
#include "recipes/pans/PanStage.h"

#include "recipes/Looks.h"
#include "recipes/cakes/Choices.h"
#include "recipes/cakes/Flourishes.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int lastColour = colours::rings.size();

}  // namespace

void PanStage::S_func() {
    root().clip("panel_select").playFromNextFrame();
}

void PanStage::select_shape1() {
    const auto buttons = family(root().child("panel_select"), "s");
    armOneChoice(buttons, *this, [this](int shape) { s_slected1(shape); });
    armHoverGrow(buttons, *this);
    hand().tap(above("panel_select.s2", 150), root().child("panel_select.s2"));
}

void PanStage::s_slected1(int shape) {
    host().playsound("Tan1");
    hand().hide();
    state().shape_var = shape;
    delay(500, *this, &PanStage::S_func);
}

void PanStage::next_spin() {
    slide({0.4, {{panName(next_V), panPlace.x, panPlace.y}}}, *this, &PanStage::select_clrs);
}

void PanStage::select_clrs() {
    drag.arm(take_clr());
}

DragMember PanStage::take_clr() {
    const std::string bowl = numbered("clr", clr_Var);
    const std::string pan = panName(next_V);
    return {.taken = bowl,
            .zone = pan + ".hit",
            .takeSound = "Tan",
            .armedHint = above(bowl, 150),
            .heldHint = Point{210, 245},
            .hiddenWhileAway = bowl + ".s",
            .onDrop = [bowl, layer = numbered(pan + ".aa.a.c", clr_Var)] {
                root().clip(bowl).nextFrame();
                root().clip(layer).gotoAndPlay(2);
            }};
}

void PanStage::Tween_clr_bowl() {
    drag.bringBack(bowlLifted, 0.4, [this] { inc_clr_func(); });
}

void PanStage::inc_clr_func() {
    // clr_Var is not reset between pans: with seven colours the first pan counts from 1 up to 7,
    // and the second starts at 7 and counts down to 1.
    if (clr_Var != (sec_var ? 1 : lastColour)) {
        clr_Var += sec_var ? -1 : 1;
        return select_clrs();
    }
    cheer(root().child(panName(next_V) + ".hit"), 180);
    if (sec_var) return finish();
    next_V = 2;
    sec_var = true;
    delay(300, *this, &PanStage::another_shape1);
}

void PanStage::another_shape1() {
    slide({0.4, {{panName(1), -1000}}}, *this, &PanStage::next_spin);
}

std::string PanStage::panName(int number) const {
    return numbered(nameOf(chosenShape()) + "_pan", number);
}

}  // namespace recipes
