/*
 * Builds the clips of the design stage, chiefly one long cake clip for each shape. That clip pours
 * the first cream, shows the second cake, pours the second cream and pipes the border;
 * `DesignStage` plays it on after a drop, and is called back when a pour or the piping ends. The
 * smaller clips are the objects to be dragged, whose child names and frames the stage relies on.
 */
#include "props/Pouring.h"
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/cakes/Plates.h"
#include "recipes/cream/DesignStage.h"
#include "recipes/cream/MarbleCake.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

struct PourFrames {
    int first, start, end, last;
};

/// The second cake goes on between the two pours, and the piping fills the frames after them.
struct Variant {
    std::array<PourFrames, 2> pours;
    // Their number must divide the shape's swirls: 10 over 5 for the heart, 12 over 6 for the
    // round cake and 6 over 6 for the flower.
    std::vector<Stroke> strokes;
    int lastFrame;
};

/// By shape.
const std::array<Variant, 3> variants{{
    {{{{2, 8, 31, 38}, {40, 46, 70, 76}}}, {{83, 89}, {92, 98}, {99, 103}, {105, 111}, {113, 118}}, 121},
    {{{{2, 8, 31, 38}, {40, 46, 67, 73}}},
     {{79, 85}, {87, 94}, {95, 101}, {103, 109}, {111, 116}, {118, 121}},
     123},
    {{{{2, 9, 27, 33}, {35, 41, 64, 70}}},
     {{71, 76}, {78, 83}, {84, 88}, {90, 94}, {96, 100}, {102, 107}},
     108},
}};

/// A pool spreads to the edge; then the coating's drips run down from under it.
void addSpreadingCream(Timeline& t, Shape shape, int half, const Landing& landing) {
    const Color colour = frostingShare(half).contents.colour;
    // Two thirds through the landing, less 2 frames: a landing from 10 to 34 gives 24, with
    // `still` at 37. The pool then fades from 28 to 37 while the drips lengthen.
    const int atEdge = (landing.first + 2 * landing.last) / 3 - 2;
    const int still = landing.last + 3;
    Placement& drips =
        t.add(coating(shape, half, colour)).from(atEdge).at(coatingPlace(half)).scale(0.98, 0.72);
    drips.key(still, Ease::Out).scale(1);
    Placement& pool =
        t.add(art("recipes/cakes/ring_" + nameOf(shape), creamDye(colour))).frames(landing.first, still);
    pool.at(coatingPlace(half) + Point{0, 8})
        .scale(0.08)
        .key(atEdge, Ease::Out)
        .at(coatingPlace(half))
        .scale(1.03);
    pool.key(atEdge + 4).key(still).alpha(0);
}

void addCreamPour(Timeline& t, Shape shape, int half, const PourFrames& frames) {
    const StandingBowl share = frostingShare(half);
    Pourable bowl(share.vessel, share.contents, {0, share.contents.colour});
    // There is little room above the second cake.
    if (half == 2) bowl.spout.tilt = 38;
    const props::Move move{.first = frames.first,
                           .last = frames.last,
                           .start = frames.start,
                           .end = frames.end,
                           .to = DesignStage::bowlLifted.at(half - 1) - platterPlace};
    const Target target{coatingPlace(half), half == 1 ? 110.0 : 84.0};
    // `landingOf` gets the same bowl, move and target as `pour`, so that the pool starts with the
    // stream's arrival. The tilt must be set before both.
    addSpreadingCream(t, shape, half, landingOf(bowl, move, target));
    pour(t, bowl, move, target);
    loopOn(t, frames.start, frames.end, "pour");
    endOn(t, frames.last, &DesignStage::Tween_take_bowl);
}

Symbol panCreamClip(Shape shape) {
    const auto& [pours, strokes, lastFrame] = variants.at(static_cast<std::size_t>(shape) - 1);
    // For the heart the clip waits on 1, pours from 2 to 38, shows the second cake on 39, pours
    // again from 40 to 76 and pipes from 77 to 121.
    const int designFrame = pours[0].last + 1;
    Swirls swirls = edgeSwirls(shape);
    // The feet count from the middle of the cake's top; this lifts them to the second coating, 194
    // above the clip's origin.
    for (Swirl& swirl : swirls) swirl.foot = swirl.foot + coatingPlace(2);

    Timeline t("PanCreamClip", lastFrame);
    t.add(platter(1));
    t.add(marbleCake(shape, 1)).at(halfPlace(1));
    addCreamPour(t, shape, 1, pours[0]);
    // Added between the pours so that it covers the first cream and lies under the second.
    t.add("design", marbleCake(shape, 2)).from(designFrame).at(halfPlace(2));
    addCreamPour(t, shape, 2, pours[1]);
    addPiping(t, swirls, strokes,
              {.first = pours[1].last + 1, .last = lastFrame, .to = DesignStage::coneLifted - platterPlace});
    t.add("hit", zone(340, 340)).at(halfPlace(2) + Point{0, 20});
    t.stop(1).stop(designFrame);
    soundOn(t, designFrame, "objectPut");
    endOn(t, lastFrame, &DesignStage::Twen_cone);
    return t;
}

/// Frame 1 is full and frame 2 empty.
Symbol takeBowl(int half) {
    const StandingBowl share = frostingShare(half);
    Timeline t("TakeBowl", 2);
    t.add("s", share.vessel.shadow());
    t.add(share.look()).frame(1);
    t.add(share.vessel.holding({})).frame(2);
    t.stop(1);
    return t;
}

Symbol secondCake() {
    return shapeDisplay([](Shape shape) { return marbleCake(shape, 2); });
}

Symbol secondCakeOnPlate() {
    constexpr int petals = 2;
    Timeline t("Design");
    t.add(restingPlate(petals, 460, 226)).at(-3, 42);
    // A child of its own, since the plate stays behind when the cake is taken. With the clip at
    // 310, 498.65 the cake is at 307, 497.3, which is the stage's `returnPoint`.
    t.add("a", secondCake()).at(-3, -1.35);
    return t;
}

Symbol coneWithShadow() {
    Timeline t("Cone", 2);
    t.add("s", coneShadow()).at(0, 17);
    // Follows the outer clip's frames, so the stage's change to frame 2 swings the cone to its
    // held angle.
    t.add(pipingCone()).inStep();
    t.stop(1);
    return t;
}

}  // namespace

void addDesignStage(Timeline& root) {
    Layout stage(root, 61);
    stage.add("clr_design", secondCakeOnPlate()).at(offLeft, 498.65);
    stage.add("bowl_mc", shapeDisplay(panCreamClip, {.child = "aa"})).at(offRight, platterPlace.y);
    for (int half : {1, 2}) {
        stage.add(numbered("take_bow", half), onDemand([half] { return takeBowl(half); })).at(offLeft, 520);
    }
    stage.add("cone_mv", coneWithShadow()).at(offLeft, 540);
    stage.add("dum_shape", secondCake()).hidden();
    stage.behaviour<DesignStage>();
}

}  // namespace recipes
