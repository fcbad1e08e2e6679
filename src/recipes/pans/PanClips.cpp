/*
 * Builds the clips for filling two pans with rings of coloured batter: the bowls, the pours, the
 * pans and the panel for choosing a shape. Each colour is poured once into each pan, and bowls and
 * pours both ask `leftAfter`, so they agree on what remains. A pan holds one pour clip for each
 * colour, resting on frame 1 until it is played; its last frame calls `PanStage`.
 */
#include "props/Pouring.h"
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/Looks.h"
#include "recipes/cakes/Choices.h"
#include "recipes/pans/PanStage.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

constexpr int colourCount = colours::rings.size();

StandingBowl colourBowl(int colour) {
    constexpr double movedRight = 440;
    StandingBowl bowl = colouredBatter(Recipe::B, colour);
    bowl.at.x += movedRight;
    return bowl;
}

/// What is in a colour's bowl after no pour, one or both.
Contents leftAfter(int pours, int colour) {
    // A full bowl drops to 0.6 of its level after pan 1 and to 0 after pan 2.
    const Contents full = colourBowl(colour).contents;
    if (pours == 0) return full;
    return {pours == 1 ? full.level * 0.6 : 0, full.colour};
}

Symbol emptyingBowl(int colour) {
    const Vessel vessel = colourBowl(colour).vessel;
    Timeline t("ColourBowl", 3);
    t.add("s", vessel.shadow());
    for (int pours : {0, 1, 2}) t.add(vessel.holding(leftAfter(pours, colour))).frame(pours + 1);
    t.stop(1);
    return t;
}

Symbol colorPour(Shape shape, int pan, int colour) {
    const Pourable bowl(colourBowl(colour).vessel, leftAfter(pan - 1, colour), leftAfter(pan, colour));
    // `bowlLifted` is a place on the stage; subtracting the pan's place makes it relative to the
    // pan, where this clip lies.
    const props::Move move{
        .first = 2, .last = 19, .start = 6, .end = 14, .to = PanStage::bowlLifted - PanStage::panPlace};
    // The first colour falls on the floor of the pan and rises to the rim.
    const double depth = ringPlace(pan, colour) == 0 ? 30 : 0;
    const Target target{{0, depth}, 150 + depth, depth, 0.6};
    const Landing landing = landingOf(bowl, move, target);

    Timeline t("ColorPour", 19);
    Placement& pool = t.add(ring(shape, pan, colour)).from(landing.first).at(0, depth).scale(0.04);
    pool.key(landing.last, Ease::Out).pose(batterInPan);
    // The first pool starts 30 below the rim, so the pan's front has to cover it until it has
    // risen.
    if (depth > 0) t.add(panFront(shape)).frames(landing.first, landing.last);
    pour(t, bowl, move, target);
    t.stop(1);
    loopOn(t, 6, 14, "pour");
    endOn(t, 19, &PanStage::Tween_clr_bowl);
    return t;
}

Symbol holder(const std::string& name, Symbol child) {
    Timeline t("Batter");
    t.add(name, std::move(child));
    return t;
}

Symbol fillingPan(Shape shape, int pan) {
    Timeline layers("ColourLayers");
    for (int place = 0; place < colourCount; ++place) {
        // Pan 2 is layered in reverse, with the last colour at the bottom. Names still follow the
        // colour, so `c1` is the same colour in both pans.
        const int colour = pan == 1 ? place + 1 : colourCount - place;
        layers.add(numbered("c", colour), colorPour(shape, pan, colour));
    }

    Timeline t("Pan");
    t.add(shadow(340, panFoot));
    t.add(panBack(shape));
    t.add(panFront(shape));
    // The nesting gives a pour the path `aa.a.c1` within its pan.
    t.add("aa", holder("a", layers));
    t.add("hit", zone(310, 240));
    return t;
}

Symbol panShapePanel() {
    Timeline t("PanShapePanel", 35);
    addShapeButtons(t, [](Shape shape) { return filledPan(shape, 1); }, {2, 15, 30, {}, 200, palette::blue});
    t.stop(1);
    endOn(t, 15, &PanStage::select_shape1);
    endOn(t, 35, &PanStage::next_spin);
    return t;
}

}  // namespace

void addPanStage(Timeline& root) {
    Layout stage(root, 55);
    for (Shape shape : shapes) {
        for (int pan : {1, 2}) {
            // Both pans exist for each shape, since the shape is chosen on this stage. They are
            // built on demand, after the loop has moved on, so the captures must be by value.
            stage.add(numbered(nameOf(shape) + "_pan", pan), onDemand([=] { return fillingPan(shape, pan); }))
                .at(offLeft, PanStage::panPlace.y);
        }
    }
    for (int colour = 1; colour <= colourCount; ++colour) {
        stage.add(numbered("clr", colour), onDemand([=] { return emptyingBowl(colour); }))
            .at(colourBowl(colour).at);
    }
    stage.add("panel_select", onDemand(panShapePanel)).at(640, 235);
    stage.behaviour<PanStage>();
}

}  // namespace recipes
