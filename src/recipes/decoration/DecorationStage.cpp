/*
 * Runs the dressing of the cake as a loop. A category button raises the panel, turns it to that
 * category's frame and lowers it again; an item button then moves the cake's parts to that item's
 * frame. No choice is stored: the current item is read back from the cake's own clips. Done can be
 * pressed at any point of the loop, and leads through `done_fun1`, `visib11` and `loaddd` to the
 * end screen.
 */
#include "recipes/decoration/DecorationStage.h"

#include <algorithm>

#include "engine/Tweens.h"
#include "recipes/cakes/Choices.h"
#include "recipes/cakes/Flourishes.h"

namespace recipes {

using namespace engine;

namespace {

Clip& panel() {
    return root().clip("item_panel");
}

std::vector<Node*> categoryButtons() {
    return family(root(), "obj");
}

std::vector<Node*> itemButtons() {
    return family(panel().child("itms"), "a");
}

void pointAt(const Node& button) {
    hand().tap(button.toStage({0, -80}), button);
}

}  // namespace

void DecorationStage::preset() {
    if (recipe() == Recipe::A) root().child("more_mvv").visible = false;
    armArrows(panel(), "itms", *this, [this] { select_items(); });
    armChoices({&root().child("done.done_mc")}, *this, [this](int) { done_fun1(); });
    Node& cake = root().child(decoration_.cakeName);
    const Pose& pose = decoration_.cakePose;
    tween(cake, 0.5, {pose.x, pose.y, pose.scaleX, pose.scaleY});
    cheer(cake, 300);
    tween(root().child("done"), 0.8, {.y = decoration_.donePlace.y});
}

void DecorationStage::begin() {
    blockInput(false);
    screennnn();
}

void DecorationStage::screennnn() {
    armChoices(categoryButtons(), *this, [this](int category) { obj_select(category); });
    armHoverGrow(categoryButtons(), *this);
    hintOnward();
}

void DecorationStage::obj_select(int category) {
    host().playsound("Tan");
    hand().hide();
    st = category;
    markChoice(categoryButtons(), st);
    // The panel turns only in `retuns_fun`, so this still arms and marks the items of the category
    // shown before.
    select_items();
    // An earlier press may still have the panel on its way, and would turn it in full view.
    stopTweens(panel());
    slide({0.4, {{"item_panel", decoration_.panelPlace.x, panelRaised}}}, *this,
          &DecorationStage::retuns_fun);
}

void DecorationStage::retuns_fun() {
    // Turns while the panel is raised. `markItem` has to come after, since it learns the category
    // from the panel's frame.
    panel().gotoAndStop(st);
    markItem();
    slide({0.4, {{"item_panel", decoration_.panelPlace.x, decoration_.panelPlace.y}}}, *this, [this] {
        select_items();
        // `done_fun1` disarms Done, so a missing press listener means that the stage is already
        // closing and the hand should stay away.
        const bool doneIsPressed = !root().child("done.done_mc").listens(events::press);
        // The index counts from 0: the hand points at the second button, or at the third when item
        // 2 is the one already chosen.
        if (!doneIsPressed) pointAt(*itemButtons().at(chosenItem() == 2 ? 2 : 1));
    });
}

void DecorationStage::select_items() {
    armChoices(itemButtons(), *this, [this](int item) { select_objjj(item); });
    armHoverGrow(itemButtons(), *this);
    markItem();
}

void DecorationStage::select_objjj(int item) {
    host().playsound("Tan");
    const Category& category = shownCategory();
    const auto parts = objectsNamed(category.parts);
    // With one leading frame, as the sprinkles have, item 3 is on frame 4.
    for (Node* part : parts) dynamic_cast<Clip&>(*part).gotoAndStop(item + category.leadingFrames);
    cheer(*parts.back(), 180);
    markItem();
    // A category counts as tried once one of its items is pressed; opening its panel is not
    // enough.
    tried_.insert(panel().currentFrame());
    hintOnward();
}

void DecorationStage::done_fun1() {
    blockInput(true);
    hand().hide();
    // Keeps a second press from starting the exit twice.
    disarmChoices({&root().child("done.done_mc")}, *this);
    slide({0.4, {{"done", 2000}}}, *this, &DecorationStage::visib11);
}

void DecorationStage::visib11() {
    delay(500, *this, &DecorationStage::loaddd);
}

void DecorationStage::loaddd() {
    for (Node* button : categoryButtons()) tween(*button, 1, {.x = -1100});
    tween(root().child(decoration_.cakeName), 1, {.x = decoration_.cakeEndX});
    // The buttons and the cake take the same second as the panel, so the end screen waits for all
    // three.
    tween(panel(), 1, {.y = -4000}).then(*this, [this] { host().showEndScreen(recipe()); });
}

const Category& DecorationStage::shownCategory() const {
    const int vari = panel().currentFrame();
    return decoration_.categories.at(vari - 1);
}

// Asks the first part alone, because `select_objjj` moves all parts of a category together. The
// result is 0 while the sprinkles are on their empty first frame, and then no item is the chosen
// one.
int DecorationStage::chosenItem() const {
    const Category& category = shownCategory();
    const Clip& part = dynamic_cast<Clip&>(*objectsNamed(category.parts).front());
    return part.currentFrame() - category.leadingFrames;
}

void DecorationStage::markItem() const {
    markChoice(itemButtons(), chosenItem());
}

void DecorationStage::hintOnward() const {
    const auto buttons = categoryButtons();
    const auto untried = std::ranges::find_if(
        buttons, [this](const Node* button) { return !tried_.contains(numberOf(button->name)); });
    pointAt(untried == buttons.end() ? root().child("done.done_mc") : **untried);
}

}  // namespace recipes
