/*
 * Tips a pack so that its spout stays over the target while the contents come down. The pack is
 * shown in three stretches: carried in, tipped by a formula for each frame, and carried off.
 * `tipped` gives the pose at both joins, so the pack does not jump there. Each step builds its own
 * `Fall` from the same arguments and uses the move held in it, not the one passed in.
 */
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
    const double facing = move.held.mirrored ? -1 : 1;
    // The tilt deepens as the pack empties: a bowl, with a tilt of 52, goes from 44 to 62 degrees.
    const double tilt = spout.tilt + std::lerp(-8, 10, progress(frame, move.start, move.end, Ease::InOut));
    Pose pose{0, 0, move.held.scale * facing, move.held.scale, -move.sign() * tilt};
    Point at = fall.spout();
    // Beats are landings, so the pack is squeezed `dropFrames` earlier, when the drop sets out.
    if (spout.flow == Flow::Drops) pose.scaleX *= 1 - 0.14 * pulse(frame + Fall::dropFrames, move.beats);
    // Between beats a shaker waits 26 higher and 10 towards the hand; on the beat it is right at
    // the spout point.
    if (shaken(spout.flow)) at = at + Point{10 * move.sign(), -26} * (1 - pulse(frame, move.beats));
    if (spout.flow == Flow::Powder || spout.flow == Flow::Chunks) pose.rotation += 2 * hump(frame / 2.5);
    // Pinning comes last, because it depends on the final scale and turn. An unmirrored bowl
    // poured from the left uses its other rim, hence the changing sign of x.
    return pinned(pose, {spout.at.x * move.sign() * facing, spout.at.y}, at);
}

int workFrames(const Move& move) {
    return std::max(2, move.end - move.start + 1);
}

void addSpill(Timeline& t, const Pourable& pourable, const Fall& fall) {
    constexpr double pictureLength = 120;
    const Move& move = fall.move;
    trace(t, art("props/effects/spill", pourable.colour), move.start, move.end, [&](int frame) {
        const double size = pourable.spill * move.held.scale / pictureLength;
        // In a pour of some length, the tongue has a third of its width on the first frame, all of
        // it two frames later and a quarter on the last.
        const double width = progress(frame, move.start - 1, move.start + 2) *
                             (1 - progress(frame, move.end - 3, move.end + 1));
        return Pose{fall.spout().x, fall.spout().y, size * move.sign(), size * width,
                    tipped(pourable.spout, fall, frame).rotation};
    });
}

}  // namespace

Pourable::Pourable(const Ingredient& ingredient)
    : Pourable(ingredient.full(), ingredient.empty(), ingredient.spout, ingredient.colour) {}

Pourable::Pourable(Symbol full, Symbol empty, const Spout& itsSpout, Color itsColour)
    : spout(itsSpout), colour(itsColour) {
    // Each look is whole while the other fades, or the pack would turn see-through.
    draining = [full, empty](int frames) {
        // With 23 frames the empty look has faded in by 12, and the full one holds until 11 before
        // it fades. The minimum of 4 keeps the keys in order in a very short pour.
        const int end = std::max(frames, 4);
        Timeline t("Pack", frames);
        t.add(empty).from(2).alpha(0).key(end / 2 + 1).alpha(1);
        t.add(full).until(frames - 1).key(end / 2).key(end).alpha(0);
        return t;
    };
}

Pourable::Pourable(const Vessel& vessel, const Contents& contents, const Contents& left, Flow flow)
    : spout{{-vessel.rim().x, vessel.rim().y}, 52, flow},
      colour(contents.colour),
      spill(flow == Flow::Thick || flow == Flow::Liquid ? 0.75 * vessel.rim().x : 0) {
    draining = [=](int frames) {
        Timeline t("TippedBowl", frames);
        Bowl(vessel, contents).change(1, frames, left).addTo(t);
        return t;
    };
}

Landing landingOf(const Pourable& pourable, const Move& move, const Target& target) {
    return Fall(pourable, move, target).landing();
}

Landing pour(Timeline& t, const Pourable& pourable, const Move& move, const Target& target) {
    addTipping(t, pourable, move, target);
    addHandOvers(t, pourable, move, target);
    return landingOf(pourable, move, target);
}

void addTipping(Timeline& t, const Pourable& pourable, const Move& move, const Target& target) {
    const Fall fall(pourable, move, target);
    trace(t, pourable.draining(workFrames(fall.move)), fall.move.start, fall.move.end, [&](int frame) {
        return tipped(pourable.spout, fall, frame);
    }).inStep();
    fall.addTo(t);
    if (pourable.spill > 0) addSpill(t, pourable, fall);
}

void addHandOvers(Timeline& t, const Pourable& pourable, const Move& wanted, const Target& target) {
    const Fall fall(pourable, wanted, target);
    const Move& move = fall.move;
    const Symbol pack = pourable.draining(workFrames(move));
    // The clip is held on its first frame here and on its last below, to match the tipped pack at
    // either end.
    arrive(t, pack, move, tipped(pourable.spout, fall, move.start)).showing(1);
    leave(t, pack, move, tipped(pourable.spout, fall, move.end)).showing(workFrames(move));
}

}  // namespace props
