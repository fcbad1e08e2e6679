/*
 * Runs the two-pan bake, with the oven clip's stops as its steps. Each stop arms an action, whose
 * completion plays the clip on: door open (11), two pans in, door shut (22), switch (32), bake,
 * door open (55), two cakes out, door shut and finish (66). During the bake the oven stands still
 * at 32 until the nested timer sends it on. Pans and cakes are dragged as dummies that lie on the
 * stage itself.
 */
#include "props/Motion.h"
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/Lifting.h"
#include "recipes/Looks.h"
#include "recipes/oven/OvenStage.h"
#include "recipes/oven/OvenStages.h"
#include "recipes/oven/TwoPlateOven.h"

namespace recipes {

using namespace engine;

namespace {

constexpr Point pansAt[panCount]{{161.8, 540}, {479.8, 540}};
constexpr Pose panLook{0, 0, 0.88, 0.88};
constexpr Pose cakeLook{0, 0, 0.58, 0.58};
/// The pans slide in together from this far to the left.
constexpr double pansAway = 800;

class TwoPlateStage final : public OvenStage {
public:
    // Serves all four door taps. At frames 1 and 45 the door is shut and the hand points at its
    // front; at 12 and 56 it is open, so the hand points further left, to the side where it is
    // hinged.
    void start_fun12() {
        const int frame = root().clip("oven_mc").currentFrame();
        awaitDoor("hand_mc", frame == 1 || frame == 45 ? Point{923.15, 173.8} : Point{740.6, 141.8});
    }

    void plate_Taken() { drag.arm(plate_takee()); }
    void on_btn_fun() { awaitTap("oven_mc.on_btn", Point{1208.9, 263.9}, playOven); }
    void out_ready_plate() { drag.arm(cookiee_take()); }

    // Starts both cakes and the dial together, from frame 2 because they are stopped on frame 1.
    // The oven waits until the dial calls `finished_heat`.
    void play_oven_things() {
        for (const char* path : {"oven_mc.sha1.c", "oven_mc.sha2.c", "oven_mc.loader"})
            root().clip(path).gotoAndPlay(2);
    }

    void finished_heat() { playOven(); }

private:
    void begin() override { start_fun12(); }

    // The first drop makes the counter 2 and arms the second pan; the next makes it 3 and plays
    // the oven on.
    DragMember plate_takee() {
        const std::string pan = numbered("plate_mc", plate_ins_var);
        return moving({.taken = pan,
                       .dummy = numbered("dum_plate", plate_ins_var),
                       .zone = "oven_mc.plate_hit",
                       .takeSound = "Tan",
                       .armedHint = above(pan, 200),
                       .heldHint = Point{926.35, 260},
                       .hiddenWhileAway = pan,
                       .preview = numbered("oven_mc.a", plate_ins_var)},
                      panLook, panLook, 0,
                      [this] { ++plate_ins_var <= panCount ? plate_Taken() : playOven(); });
    }

    // Three pieces stand for one cake: `take` is what the child touches, `obj` the picture in the
    // pan, hidden meanwhile, and `dum_ready` the one that is carried.
    DragMember cookiee_take() {
        const std::string plate = numbered("plate_ready", take_var);
        DragMember member = moving({.taken = numbered("oven_mc.take", take_var),
                                    .dummy = numbered("dum_ready", take_var),
                                    .zone = plate,
                                    .takeSound = "Tan",
                                    .armedHint = Point{923.15, take_var == 1 ? 244.2 : 321},
                                    .heldHint = above(plate, 200),
                                    .hiddenWhileAway = numbered("oven_mc.obj", take_var),
                                    .preview = plate,
                                    .previewAfterMiss = 0.5,
                                    .returnPoint = cakeReturnPoint(take_var),
                                    .onReturn = [plate] { root().child(plate).setAlpha(0); }},
                                   cakeInPan(take_var), cakeLook, 500,
                                   [this] { ++take_var <= panCount ? out_ready_plate() : playOven(); });
        // Wraps the handler set by `moving`, which still has to run for the cake to change its
        // look. The plate starts hidden and transparent; it is made visible here without touching
        // its alpha, which returns to 0 when a missed cake is home.
        member.onTake = [plate, lift = member.onTake] {
            root().child(plate).visible = true;
            lift();
        };
        return member;
    }

    int plate_ins_var = 1;
    int take_var = 1;
};

/// Only this timer ends the bake; the two cakes merely rise in step with it.
Symbol timer() {
    Timeline t = heatTimer();
    t.stop(1).stop(121);
    // The dial's hand completes its turn on this frame.
    callOn(t, 120, &TwoPlateStage::finished_heat);
    return t;
}

Symbol oven(Shape shape) {
    Timeline t = twoPlateOven(shape, timer());
    t.stop(1).stop(67);
    for (int frame : {9, 51}) soundOn(t, frame, "OvenOpen");
    for (int frame : {20, 60}) soundOn(t, frame, "OvenClose");
    // First frames of the later swings in `cavity()`, where the door has a tap zone; a change
    // there must be repeated here.
    for (int frame : {12, 45, 56}) endOn(t, frame, &TwoPlateStage::start_fun12);
    endOn(t, 11, &TwoPlateStage::plate_Taken);
    endOn(t, 22, &TwoPlateStage::on_btn_fun);
    endOn(t, 32, &TwoPlateStage::play_oven_things);
    endOn(t, 55, &TwoPlateStage::out_ready_plate);
    callOn(t, 66, &KitchenStage::finish);
    return t;
}

/// Marks the place of a pan, and later of its cake.
Symbol towel() {
    Timeline t("Towel");
    t.add(art("recipes/tea_towel", props::palette::orange)).at(0, 48).scale(0.72, 0.95);
    return t;
}

Symbol standingPan(Shape shape, int number) {
    Timeline t("StandingPan");
    t.add(props::shadow(290, panFoot * panLook.scaleY));
    t.add(filledPan(shape, number)).pose(panLook);
    return t;
}

Symbol servedCake(Shape shape, int number) {
    Timeline t("ServedCake");
    t.add(props::shadow(290, 72));
    t.add(art("props/vessels/plate", props::palette::pink)).at(0, 36).scale(0.68, 1);
    // The same pose as in the hand, so the cake keeps its size when it lands.
    t.add("look", marbleCake(shape, number)).pose(cakeLook);
    return t;
}

/// Unlike a `shapeDisplay` it is that shape's look itself, so its children have the same paths for every
/// shape.
Symbol inChosenShape(ShapeLook look) {
    // The shape is read when the symbol is created and not when the stage is laid out, so a choice
    // made in between still counts.
    return Symbol([look] { return look(chosenShape()).create(); });
}

}  // namespace

void addTwoPlateOvenStage(Timeline& root) {
    Layout stage(root, 56);
    stage.add("oven_mc", inChosenShape(oven)).at(offRight, twoPlateOvenPlace.y);
    for (int n = 1; n <= panCount; ++n) {
        // Returns a reference, so that the calls chained after it change the placement on the
        // stage itself. The looks capture `n` by value because they may run after the loop.
        const auto add = [&](const char* family, ShapeLook look) -> Placement& {
            return stage.add(numbered(family, n), inChosenShape(std::move(look))).at(pansAt[n - 1]);
        };
        stage.add(numbered("towel", n), towel()).at(pansAt[n - 1]).by(-pansAway, 0);
        add("plate_mc", [n](Shape shape) { return standingPan(shape, n); }).by(-pansAway, 0);
        add("plate_ready", [n](Shape shape) { return servedCake(shape, n); }).alpha(0).hidden();
        add("dum_plate", [n](Shape shape) { return liftable(filledPan(shape, n), panLook); }).hidden();
        // Lies just as `obj` does in the oven, so the swap is not seen when a cake is taken or
        // comes home.
        add("dum_ready", [n](Shape shape) { return liftable(marbleCake(shape, n), cakeInPan(n)); }).hidden();
    }
    stage.behaviour<TwoPlateStage>();
}

}  // namespace recipes
