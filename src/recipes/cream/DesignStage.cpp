/*
 * Runs the stage as a chain in which one step starts the next. After a bowl's drop the cake's clip
 * pours and calls `Tween_take_bowl`, and the bowl slides away; `bowlHasLeft` then brings the
 * second cake the first time and the cone the second time. The second cake's drop leads to the
 * second bowl, and the end of the piping finishes the stage. `Take_Bow_var` and `nnxx` hold the
 * progress, which must keep pace with the clip's frames.
 */
#include "recipes/cream/DesignStage.h"

#include "recipes/cakes/Flourishes.h"

namespace recipes {

using namespace engine;

namespace {

Clip& cake() {
    return root().clip("bowl_mc.aa");
}

void playOn() {
    cake().playFromNextFrame();
}

/// What every object of the stage has in common. The hint appears `offset` from the cake.
DragMember ontoTheCake(DragMember member, Point offset) {
    member.zone = "bowl_mc.aa.hit";
    member.takeSound = "Tan";
    member.armedHint = above(member.taken, 200);
    member.heldHint = root().child("bowl_mc").position() + offset;
    member.returnSeconds = 0.5;
    return member;
}

DragMember bowll_taken_func(int number) {
    const std::string bowl = numbered("take_bow", number);
    const auto empty = [bowl] {
        // The bowl has to be empty by the time it is handed back; the pouring is drawn by the
        // clip's own bowl.
        root().clip(bowl).gotoAndStop(2);
        playOn();
    };
    return ontoTheCake({.taken = bowl, .hiddenWhileAway = bowl + ".s", .onDrop = empty},
                       {100, number == 1 ? -180.0 : -250.0});
}

void layConeDown() {
    root().clip("cone_mv").gotoAndStop(1);
}

DragMember cone_taken_func() {
    return ontoTheCake({.taken = "cone_mv",
                        .carriedFrame = 2,
                        .hiddenWhileAway = "cone_mv.s",
                        .onDrop = playOn,
                        .onReturn = layConeDown},
                       {90, -250});
}

}  // namespace

void DesignStage::take_bow_func() {
    drag.arm(bowll_taken_func(Take_Bow_var));
}

void DesignStage::Tween_take_bowl() {
    cheer(cake().child("hit"), 220);
    drag.bringBack(bowlLifted.at(Take_Bow_var - 1), 0.9, [this] {
        slide({0.9, {{numbered("take_bow", Take_Bow_var), -1000}}}, *this, &DesignStage::bowlHasLeft);
        // Set after the slide has taken its name from the old number. On the second return it is 2
        // already.
        Take_Bow_var = 2;
    });
}

void DesignStage::bowlHasLeft() {
    if (nnxx) return slide({0.9, {{"cone_mv", 246.3}}}, *this, [this] { drag.arm(cone_taken_func()); });
    nnxx = true;
    slide({0.9, {{"clr_design", 310, 498.65}}}, *this, [this] { drag.arm(clr_taken_func()); });
}

DragMember DesignStage::clr_taken_func() {
    const auto stack = [this] {
        // This brings the clip to the frame where `design` first appears, so `settle` has to come
        // after it.
        playOn();
        settle(cake().child("design"));
        // The wait outlasts the 0.3 seconds of the glide, so the plate leaves once the cake has
        // settled.
        delay(500, *this, [this] {
            slide({0.9, {{"clr_design", -1000}}}, *this, &DesignStage::bringSecondBowl);
        });
    };
    return ontoTheCake({.taken = "clr_design",
                        .dummy = "dum_shape",
                        .hiddenWhileAway = "clr_design.a",
                        .returnPoint = Point{307, 497.3},
                        .onDrop = stack},
                       {100, -200});
}

void DesignStage::bringSecondBowl() {
    slide({0.9, {{"take_bow2", 294}}}, *this, &DesignStage::take_bow_func);
}

void DesignStage::Twen_cone() {
    cheer(cake().child("hit"), 260);
    drag.bringBack(coneLifted, 0.9, [this] {
        layConeDown();
        delay(500, *this, [this] { slide({0.9, {{"cone_mv", -1200}}}, *this, &KitchenStage::finish); });
    });
}

}  // namespace recipes
