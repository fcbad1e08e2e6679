/*
 * Runs the six-tin bake by letting the oven clip and the child take turns. The clip stops on a
 * marked frame and calls the stage, which arms a tap or a drag; the finished action plays the clip
 * on to its next stop. In order: door open (11), six tins in, door shut (28), timer and bake, door
 * open (196), six layers out, door shut and finish (209). `plate_count` serves both rounds of
 * dragging.
 */
#include "engine/Tweens.h"
#include "recipes/BareWall.h"
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/Lifting.h"
#include "recipes/Looks.h"
#include "recipes/oven/OvenStage.h"
#include "recipes/oven/OvenStages.h"
#include "recipes/oven/SixPlateOven.h"

namespace recipes {

using namespace engine;

namespace {

constexpr Point ovenPlace{690, 250};
constexpr Point trayPlace{590, 572};
constexpr Pose onTray{0, 0, 0.57, 0.57};
constexpr Point timerPlace{1073.15, 467.4};
/// The tins slide in as one block from this far to the left.
constexpr double tinsAway = 900;

class SixPlateStage final : public OvenStage {
public:
    void awaitDoorSoon() { delay(500, *this, &SixPlateStage::start_fun5); }
    void awaitPlatesSoon() { delay(500, *this, &SixPlateStage::take_Plate); }
    void Take_pake_cakes() { drag.arm(Taked_paked_cake()); }

    // Runs while the oven waits at frame 28. The timer rests on its first frame off stage, so it
    // is put in place and then started from frame 2; its own frame 17 sets the oven going again.
    void loader_come() {
        Node& tray = root().child("paked_cakes");
        tray.visible = true;
        tween(tray, 0.6, {.x = trayPlace.x});
        Clip& loader = root().clip("loader");
        loader.setPosition(timerPlace);
        loader.gotoAndPlay(2);
    }

    void loader_retun() { tween(root().child("loader"), 0.9, {.y = -1000}); }

private:
    void begin() override { start_fun5(); }
    void start_fun5() { awaitDoor("hand_mc4", {670, 250}); }
    void take_Plate() { drag.arm(Taked_plate()); }

    // A tin may be dropped anywhere in the cavity and still goes to the place with its own number.
    // Having no dummy, the tin itself is carried, and its shadow is hidden meanwhile.
    DragMember Taked_plate() {
        const std::string plate = numbered("plate", plate_count);
        const std::string place = numbered("oven_mc.pl", plate_count);
        return moving({.taken = plate,
                       .zone = "oven_mc.hit",
                       .probe = plate + ".hit",
                       .takeSound = "Tan1",
                       .armedHint = above(plate, 150),
                       .heldHint = above(place, 150),
                       .hiddenWhileAway = plate + ".ss",
                       .preview = place},
                      onCounter, onCounter, 100, [this] { countOn(&SixPlateStage::take_Plate); });
    }

    // The layer is a child of the oven, so a dummy on the stage is carried for it and the original
    // is hidden. It has to reach the tray place of its own number. In the hand it changes from the
    // puffed 0.46 by 0.6 to an even 0.57.
    DragMember Taked_paked_cake() {
        const std::string cake = numbered("oven_mc.pake", plate_count);
        const std::string place = numbered("paked_cakes.pake", plate_count);
        return moving({.taken = cake,
                       .dummy = numbered("dumy", plate_count),
                       .zone = place,
                       .takeSound = "Tan1",
                       .armedHint = above(cake, 150),
                       .heldHint = above(place, 150),
                       .hiddenWhileAway = cake,
                       .preview = place},
                      risenLayer, onTray, 100, [this] { countOn(&SixPlateStage::Take_pake_cakes); });
    }

    void countOn(void (SixPlateStage::*armNext)()) {
        if (++plate_count <= tinCount) return (this->*armNext)();
        // The sixth drop makes the count 7; it must go back to 1, or the round with the layers
        // would ask for a seventh.
        plate_count = 1;
        playOven();
    }

    int plate_count = 1;
};

Symbol oven() {
    Timeline t = sixPlateOven();
    t.stop(1).stop(210);
    for (int frame : {2, 185}) soundOn(t, frame, "OvenOpen");
    for (int frame : {18, 204}) soundOn(t, frame, "OvenClose");
    // These are the first frames of the later swings, where `open_hit` exists; for the first swing
    // `begin` does the waiting, at frame 1.
    for (int frame : {12, 183, 197}) endOn(t, frame, &SixPlateStage::awaitDoorSoon);
    endOn(t, 11, &SixPlateStage::awaitPlatesSoon);
    endOn(t, 28, &SixPlateStage::loader_come);
    callOn(t, 176, &SixPlateStage::loader_retun);
    endOn(t, 196, &SixPlateStage::Take_pake_cakes);
    callOn(t, 209, &KitchenStage::finish);
    return t;
}

Symbol timer() {
    Timeline t = bakeTimer();
    t.stop(1).stop(t.frameCount());
    // The oven starts baking as the timer lands, so this frame must match `wound` in `bakeTimer`.
    t.script(17, [](Clip&) { OvenStage::playOven(); });
    return t;
}

/// A tin stands nearer the front than its bowl did, clear of the oven.
Point placeOnCounter(int number) {
    return {colouredBatter(Recipe::A, number).at.x, number <= 3 ? 500.0 : 620};
}

Symbol plate(int number) {
    Timeline t("Plate");
    t.add("ss", props::shadow(250, 44));
    t.add("look", filledTin(number)).pose(onCounter);
    t.add("hit", zone(Rect::around({0, 16}, 210, 108)));
    return t;
}

Symbol tray() {
    Timeline t("Tray");
    t.add(art("recipes/oven/tray"));
    for (int number = 1; number <= tinCount; ++number) {
        t.add(numbered("pake", number), liftable(bakedTinful(number), onTray))
            .at((number - 1) % 3 * 212 - 212, number <= 3 ? -58 : 40)
            .alpha(0);
    }
    return t;
}

}  // namespace

void addSixPlateOvenStage(Timeline& root) {
    Layout stage(root, 18);
    addBareWall(stage, props::Kitchen::Layer);
    stage.add("mitts", art("recipes/oven/mitts")).at(220, 170);
    stage.add("oven_mc", onDemand(oven)).at(ovenPlace);
    stage.add("paked_cakes", tray()).at(offLeft, trayPlace.y).hidden();
    stage.add("loader", onDemand(timer)).at(offRight, timerPlace.y).passive();
    for (int number = 1; number <= tinCount; ++number) {
        stage.add(numbered("plate", number), plate(number)).at(placeOnCounter(number)).by(-tinsAway, 0);
        // Added after the oven and the tray, so that a carried layer passes in front of both.
        stage.add(numbered("dumy", number), liftable(bakedTinful(number), risenLayer)).hidden();
    }
    stage.add("hand_mc4", make<HintHand>());
    stage.behaviour<SixPlateStage>();
}

}  // namespace recipes
