#include "props/Pouring.h"

#include <cmath>

#include "props/Bowl.h"
#include "props/Fall.h"
#include "props/Motion.h"

namespace props {

using namespace engine;

namespace {

bool shaken(Flow flow) {
    return flow == Flow::Grains || flow == Flow::Sprinkles;
}

/// 1 on a beat, and 0 from three frames before and after it.
double pulse(int frame, const std::vector<int>& beats) {
    double nearest = 0;
    for (int beat : beats)
        nearest = std::max(nearest, 1 - progress(std::abs(frame - beat), 0, 3, Ease::InOut));
    return nearest;
}

Pose tipped(const Spout& spout, const Fall& fall, int frame) {
    const Move& move = fall.move;
    const bool turnedRound = spout.leftOnly ? move.side == Side::Left : move.held.mirrored;
    const double facing = turnedRound ? -1 : 1;
    const double tilt = spout.tilt + std::lerp(-8, 10, progress(frame, move.start, move.end, Ease::InOut));
    Pose pose{0, 0, move.held.scale * facing, move.held.scale, -move.sign() * tilt};
    Point at = fall.spout();
    if (spout.flow == Flow::Drops) pose.scaleX *= 1 - 0.14 * pulse(frame + Fall::dropFrames, move.beats);
    if (shaken(spout.flow)) at = at + Point{10 * move.sign(), -26} * (1 - pulse(frame, move.beats));
    if (spout.flow == Flow::Powder || spout.flow == Flow::Chunks) pose.rotation += 2 * hump(frame / 2.5);
    return pinned(pose, {spout.at.x * move.sign() * facing, spout.at.y}, at);
}

}  // namespace

Pourable::Pourable(const Ingredient& ingredient)
    : Pourable(ingredient.full(), ingredient.empty(), ingredient.spout, ingredient.colour) {}

Pourable::Pourable(Symbol full, Symbol empty, const Spout& itsSpout, Color itsColour)
    : spout(itsSpout), colour(itsColour) {
    // Each look is whole while the other fades, or the pack would turn see-through.
    draining = [full, empty](int frames) {
        const int end = std::max(frames, 4);
        Timeline t("Pack", frames);
        t.add(empty).from(2).alpha(0).key(end / 2 + 1).alpha(1);
        t.add(full).until(frames - 1).key(end / 2).key(end).alpha(0);
        return t;
    };
}

Pourable::Pourable(const Vessel& vessel, const Contents& contents, const Contents& left, Flow flow)
    : spout{{-vessel.rim().x, vessel.rim().y}, 52, flow}, colour(contents.colour) {
    draining = [=](int frames) {
        Timeline t("TippedBowl", frames);
        Bowl(vessel, contents).change(1, frames, left).addTo(t);
        return t;
    };
}

Landing landingOf(const Pourable& pourable, const Move& move, const Target& target) {
    return Fall(pourable, move, target).landing();
}

Landing pour(Timeline& t, const Pourable& pourable, const Move& wanted, const Target& target) {
    const Fall fall(pourable, wanted, target);
    const Move& move = fall.move;
    const int frames = std::max(2, move.end - move.start + 1);
    const Symbol pack = pourable.draining(frames);
    const auto poseOn = [&](int frame) { return tipped(pourable.spout, fall, frame); };

    arrive(t, pack, move, poseOn(move.start)).showing(1);
    trace(t, pack, move.start, move.end, poseOn).inStep();
    leave(t, pack, move, poseOn(move.end)).showing(frames);
    fall.addTo(t);
    return fall.landing();
}

}  // namespace props
