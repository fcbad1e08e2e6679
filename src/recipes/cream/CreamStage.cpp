/*
 * Shares one big bowl of frosting between two bowls, in two rounds of the same drag. A drop plays
 * the due bowl's clip, which draws the pouring itself; its last frame calls `retrun_To_bowl_func`,
 * which brings the dragged bowl back and arms the next round or finishes. `bow_vari` is the round,
 * and picks the due bowl, its zone and its hand-back point.
 */
#include "recipes/cream/CreamStage.h"

#include "props/Bowl.h"
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/Looks.h"
#include "recipes/cakes/Flourishes.h"
#include "recipes/cream/MarbleCake.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

struct Fill {
    double bowlX;
    /// Where the pour hands the big bowl back.
    Point lifted;
};

constexpr std::array<Fill, 2> fills{{{200.45, {376.1, 310.65}}, {587.25, {784.9, 310.65}}}};

class CreamStage : public KitchenStage {
public:
    void retrun_To_bowl_func() {
        cheer(root().child(numbered("b", bow_vari) + ".hit"));
        // The index uses the old count and the callback sees the new one: round 1 takes `fills[0]`
        // and arms round 2, which takes `fills[1]` and finishes with `bow_vari` at 3.
        drag.bringBack(fills.at(bow_vari++ - 1).lifted, 0.4, [this] { bow_vari == 2 ? begin() : finish(); });
    }

private:
    void begin() override { drag.arm(cream_bow_taken_func1()); }

    DragMember cream_bow_taken_func1() const {
        const std::string due = numbered("b", bow_vari);
        return {.taken = "cream_bow",
                .zone = due + ".hit",
                .takeSound = "Tan",
                .armedHint = above("cream_bow", 200),
                .heldHint = above(due, 150),
                .carriedFrame = 2,
                .hiddenWhileAway = "cream_shad",
                .onDrop = [due] {
                    // `left` is on frame 2, the carried one, and steps from full to half to empty,
                    // one frame a pour.
                    root().clip("cream_bow.left").nextFrame();
                    root().clip(due).playFromNextFrame();
                }};
    }

    int bow_vari = 1;
};

Contents leftAfter(int pours) {
    const Contents full = frostingBowl().contents;
    if (pours == 0) return full;
    return {pours == 1 ? full.level / 2 : 0, full.colour};
}

Symbol creamBowl() {
    const auto after = [](int pours) { return frostingBowl().vessel.holding(leftAfter(pours)); };
    Timeline t("CreamBowl", 2);
    t.add(after(0)).frame(1);
    t.add("left", looks("CreamLeft", {after(0), after(1), after(2)})).frame(2);
    t.stop(1);
    return t;
}

Symbol creamFillBowl(int number) {
    const Vessel vessel = frostingShare(number).vessel;
    const Fill& fill = fills.at(number - 1);
    // Points inside the clip count from its place on the stage. `lifted - place` therefore ends
    // the poured bowl where the dragged one reappears: for bowl 1, x = 376.1 - 200.45 = 175.65.
    const Point place{fill.bowlX, sharedFrosting().at.y};
    Pourable big(frostingBowl().vessel, leftAfter(number - 1), leftAfter(number));
    // Any steeper, and its far rim is off the screen.
    big.spout.tilt = 35;
    Timeline t("CreamFillBowl", 24);
    t.add(vessel.shadow());
    Bowl(vessel, {0, colours::frosting})
        .pour(big, {.first = 2, .last = 24, .start = 8, .end = 18, .to = fill.lifted - place},
              sharedFrosting().contents)
        .addTo(t);
    t.add("hit", zone(320, 240));
    t.stop(1);
    loopOn(t, 8, 18, "pour");
    endOn(t, 24, &CreamStage::retrun_To_bowl_func);
    return t;
}

}  // namespace

void addCreamStage(Timeline& root) {
    Layout stage(root, 59);
    const StandingBowl frosting = frostingBowl();
    stage.add("cream_shad", frosting.vessel.shadow()).at(frosting.at);
    stage.add("b2", onDemand([] { return creamFillBowl(2); })).at(offLeft, sharedFrosting().at.y);
    // 587.25 - 200.45 is about 387, so the bowls wait as far apart as their `bowlX` values.
    stage.add("b1", onDemand([] { return creamFillBowl(1); })).at(offLeft - 387, sharedFrosting().at.y);
    stage.add("cream_bow", onDemand(creamBowl)).at(frosting.at);
    stage.behaviour<CreamStage>();
}

}  // namespace recipes
