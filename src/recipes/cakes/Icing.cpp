/*
 * Draws cream swirls and animates the cone that pipes them. `addPiping` limits the strokes to the
 * time the cone is at work, and `dabsOf` splits them into a dab for each swirl. The growing swirls
 * and the moving cone are both keyed from those dabs, which keeps them in step.
 */
#include "recipes/cakes/Icing.h"

#include <algorithm>

#include "props/Motion.h"
#include "recipes/Cues.h"
#include "recipes/Looks.h"
#include "recipes/cakes/Flourishes.h"

namespace recipes {

using namespace engine;

namespace {

constexpr double lyingAngle = -84;
/// Flat enough to stay on the screen over the six-layer cake.
constexpr double heldAngle = -59;
constexpr Point nozzle{0, 126};
/// From a swirl's foot to its middle, and to its tip.
constexpr Point toMiddle{0, -22};
constexpr Point toTip{0, -56};

/// The making of one swirl.
struct Dab {
    Swirl swirl;
    int first, last;
};

Art conePicture() {
    return art("props/tools/piping_bag", creamDye(colours::frosting));
}

Swirls row(Swirls swirls, bool front) {
    // A foot exactly on y = 0 counts as front, so no swirl is in both rows or in neither.
    std::erase_if(swirls, [front](const Swirl& swirl) { return (swirl.foot.y >= 0) != front; });
    std::ranges::stable_sort(swirls, {}, [](const Swirl& swirl) { return swirl.foot.y; });
    return swirls;
}

std::vector<Dab> dabsOf(const Swirls& swirls, const std::vector<Stroke>& strokes, const props::Move& move) {
    // There must be at least one stroke, and the swirls should divide evenly among them, or the
    // remainder is not piped. The heart's 10 swirls over 5 strokes give 2 each.
    const int perStroke = static_cast<int>(swirls.size() / strokes.size());
    std::vector<Dab> dabs;
    for (const Stroke& stroke : strokes) {
        const int first = std::max(stroke.first, move.start);
        const int frames = std::min(stroke.last, move.end) - first + 1;
        for (int part = 0; part < perStroke; ++part) {
            // A stroke from 83 to 89 has 7 frames: its two dabs get 83 to 85 and 86 to 89, and the
            // second, being `hurried`, begins on 87.
            const int begin = first + frames * part / perStroke;
            const int end = first + frames * (part + 1) / perStroke - 1;
            // Without a frame to spare for the way there, the cone would jump.
            const bool hurried = !dabs.empty() && begin == dabs.back().last + 1 && end > begin;
            dabs.push_back({swirls[dabs.size()], hurried ? begin + 1 : begin, end});
        }
    }
    return dabs;
}

void addGrowingSwirls(Timeline& t, std::vector<Dab> dabs) {
    // Nearer swirls have to cover farther ones, whatever the order of piping. `dabs` is a copy, so
    // the cone still gets that order.
    std::ranges::stable_sort(dabs, {}, [](const Dab& dab) { return dab.swirl.foot.y; });
    for (const Dab& dab : dabs) {
        Placement& swirl = t.add(swirlPicture()).from(dab.first);
        swirl.pose(Swirl{dab.swirl.foot, 0.25}.pose()).key(dab.last + 1, Ease::Out).pose(dab.swirl.pose());
    }
}

// Pins the nozzle 22 above the foot before the squeeze and at the swirl's tip after it. At a scale
// of 0.86 the tip is 56 * 0.86 = 48.16 above the foot.
Pose coneOver(const Swirl& swirl, bool squeezed) {
    const Point tip = swirl.foot + (squeezed ? toTip * swirl.scale : toMiddle);
    return props::pinned({0, 0, squeezed ? 0.88 : 1, 1, heldAngle}, nozzle, tip);
}

void addConeAtWork(Timeline& t, const std::vector<Dab>& dabs, const props::Move& move) {
    const Pose start = coneOver(dabs.front().swirl, false);
    props::arrive(t, conePicture(), move, start);
    Placement& cone = t.add(conePicture()).frames(move.start, move.end).passive().pose(start);
    for (const Dab& dab : dabs) {
        cone.key(dab.first).pose(coneOver(dab.swirl, false));
        cone.key(dab.last, Ease::Out).pose(coneOver(dab.swirl, true));
    }
    // Leaving from the last key's pose keeps the cone from jumping between the two placements.
    props::leave(t, conePicture(), move, cone.latestKey().pose);
}

}  // namespace

Dye creamDye(Color colour) {
    constexpr Color toffee = 0x7A3A22;
    return {mix(colour, 0xFFFFFF, 0.42), mix(colour, 0xFFFFFF, 0.13), colour, mix(colour, toffee, 0.14),
            mix(colour, toffee, 0.42)};
}

Pose Swirl::pose() const {
    return props::poseAt(foot + toMiddle * scale, scale);
}

Art swirlPicture() {
    return art("props/fruit/cream_swirl", Dye{0xFFFFFF, 0xFFFDF7, 0xFFEFD6, 0xD2AE8F, 0xD2AE8F});
}

Swirls backRow(const Swirls& swirls) {
    return row(swirls, false);
}

Swirls frontRow(const Swirls& swirls) {
    return row(swirls, true);
}

void addSwirls(Timeline& t, const Swirls& swirls) {
    for (const Swirl& swirl : swirls) t.add(swirlPicture()).pose(swirl.pose());
}

Timeline pipingCone() {
    Timeline t("PipingCone", 2);
    // Both clips begin at the angle where the other ends, so a change of frame swings the cone
    // instead of switching it.
    t.add(turning(conePicture(), heldAngle, lyingAngle)).frame(1);
    t.add(turning(conePicture(), lyingAngle, heldAngle)).frame(2);
    t.stop(1);
    return t;
}

Symbol coneShadow() {
    return props::shadow(280, 44);
}

void addPiping(Timeline& t, const Swirls& swirls, const std::vector<Stroke>& strokes, props::Move move) {
    // Leaves the cone at least three frames to come and three to go: in a move from 71, a first
    // stroke on 71 is cut to begin on 74.
    move.start = std::max(strokes.front().first, move.first + 3);
    move.end = std::min(strokes.back().last, move.last - 3);
    move.held = {.angle = heldAngle};
    const std::vector<Dab> dabs = dabsOf(swirls, strokes, move);
    addGrowingSwirls(t, dabs);
    addConeAtWork(t, dabs, move);
    for (const Stroke& stroke : strokes) loopOn(t, stroke.first, stroke.last, "towel");
}

}  // namespace recipes
