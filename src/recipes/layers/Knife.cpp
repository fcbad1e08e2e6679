/*
 * Draws the palette knife as it is carried, and the two clips in which it works by itself: loading
 * cream at the bowl and spreading it on a layer. Both clips use the same arrival, work and
 * departure, with the cream on the blade growing in one and shrinking in the other. Their last
 * frames call `LayerStage`, which takes over the knife again.
 */
#include "recipes/layers/Knife.h"

#include "props/Bowl.h"
#include "props/Motion.h"
#include "recipes/Cues.h"
#include "recipes/Looks.h"
#include "recipes/layers/LayerCake.h"
#include "recipes/layers/LayerStage.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

// Shared by the carried knife, its shadow and both clips, so the angle does not jump when one
// picture replaces another.
constexpr double heldAngle = -38;
constexpr Point blade{0, 96};

Art bareKnife() {
    return art("props/tools/palette_knife", palette::pink);
}

/// The cream on the blade grows or shrinks over these frames.
Timeline knifeWithCream(int frames, double from, double to) {
    Timeline t("Knife", frames);
    t.add(bareKnife());
    Placement& cream = t.add(art("recipes/layers/knife_cream", creamDye(colours::frosting))).at(blade);
    // With a single frame both scales fall on frame 1, which is why `creamKnife` passes the same
    // value twice.
    cream.scale(from).key(frames).scale(to);
    return t;
}

/// The knife comes, works with its blade on the path while its load changes, and leaves.
void addKnifeWork(Timeline& t, const props::Move& move, bool loads,
                  const std::function<Pose(double)>& bladePose) {
    // Both ends count, so work from frame 7 to 13 takes 7 frames.
    const int frames = move.end - move.start + 1;
    const Symbol knife = loads ? knifeWithCream(frames, 0.01, 1) : knifeWithCream(frames, 1, 0.01);
    const auto poseOn = [&](int frame) {
        const Pose pose = bladePose(progress(frame, move.start, move.end));
        // The path is given for the blade, and the knife is placed so that its blade point lies
        // there.
        return pinned(pose, blade, {pose.x, pose.y});
    };
    // The arriving knife shows the load's first frame and the leaving one its last, to match the
    // two ends of the work.
    arrive(t, knife, move, poseOn(move.start)).showing(1);
    trace(t, knife, move.start, move.end, poseOn).inStep();
    leave(t, knife, move, poseOn(move.end)).showing(frames);
}

}  // namespace

Symbol creamKnife() {
    Timeline t("CreamKnife", 3);
    t.add(zone(120, 308)).rotate(heldAngle);
    t.add(bareKnife()).until(2).rotate(heldAngle);
    t.add(knifeWithCream(1, 1, 1)).frame(3).rotate(heldAngle);
    t.stop(1);
    return t;
}

Symbol knifeShadow() {
    Timeline t("KnifeShadow");
    t.add(art("props/shadow")).at(-14, 18).scale(1.9, 1.9).rotate(90 + heldAngle).passive();
    return t;
}

Symbol creamDipBowl() {
    const Vessel vessel = mixingBowl(palette::violet, 0.86);
    const Contents frosting{0.85, colours::frosting, {peaks(colours::frosting)}};
    const Point surface = vessel.surface(frosting.level);
    Timeline t("CreamDipBowl", 18);
    t.add(vessel.shadow());
    t.add(vessel.holding(frosting));
    addKnifeWork(
        t, {.first = 2, .last = 18, .start = 7, .end = 13, .held = {.angle = heldAngle}}, true,
        [&](double share) {
            return poseAt(surface + Point{70 - 130 * share, -44 + 30 * hump(share)}, 1, -12 - 44 * share);
        });
    t.add("hit", zone(360, 260));
    t.stop(1);
    loopOn(t, 7, 13, "brush");
    endOn(t, 18, &LayerStage::cream_knife_take);
    // Back on frame 1, the bowl is ready to play again for the next layer.
    t.script(18, [](Clip& bowl) { bowl.gotoAndStop(1); });
    return t;
}

Symbol layerCreamClip(int layer, Point onStage) {
    const props::Move move{.first = 2,
                           .last = 12,
                           .start = 4,
                           .end = 10,
                           .to = LayerStage::knifeLifted(layer) - onStage,
                           .held = {.angle = heldAngle}};
    const Art cream = creamPicture(layer, colours::frosting);
    const Rect whole = cream.box();
    Timeline t("LayerCreamClip", 12);
    // At first only what lies right of x 130 shows. The crop widens leftwards as the blade goes
    // from x 135 to -130, so the cream appears behind it.
    Placement& spread = t.add(cream).from(move.start).crop({130, whole.y, whole.width, whole.height});
    spread.key(move.end + 1, Ease::Linear).crop(whole);
    addKnifeWork(t, move, false, [](double share) {
        return poseAt({135 - 265 * share, -8 + 14 * hump(2 * share)}, 1, -20 - 26 * share);
    });
    t.stop(1);
    loopOn(t, 3, 12, "towel");
    endOn(t, 12, &LayerStage::cream_knf_twn);
    return t;
}

}  // namespace recipes
