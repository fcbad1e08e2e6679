/*
 * Shows an egg that knocks on the rim, moves over the vessel and opens, while the new contents
 * fall in. `crack` completes the move, works out the two places and records the fall. `Cracking`
 * keeps copies of these and later lays out the pictures in turn: whole egg, cracked egg, two
 * halves. The last beat is the opening and those before it are knocks, so at least two are needed,
 * in rising order.
 */
#include <algorithm>

#include "props/Bowl.h"
#include "props/Motion.h"

namespace props {

using namespace engine;

namespace {

/// From the egg's middle to its side, where the halves hinge.
constexpr double eggRadius = 35;
constexpr int knockFrames = 4;

/// `end` is -1 for the pointed half, which lies on the left, and 1 for the blunt one.
Art shellHalf(int end) {
    return art(end < 0 ? "props/ingredients/egg_shell_top" : "props/ingredients/egg_shell_bottom");
}

/// Half of an egg that lies on its side at `at`; `open` goes from 0 to 1.
Pose shellPose(int end, Point at, double scale, double open) {
    // The hinge is on the egg's upper side and moves 14 outwards for each half, so the hinges end
    // 28 apart at scale 1.
    const Point hinge = at + Point{end * 14 * open, -eggRadius} * scale;
    return pinned(poseAt({}, scale, -90 - end * 42 * open), {eggRadius, 0}, hinge);
}

struct Cracking {
    /// Its beats are the knocks and then the opening.
    Move move;
    Point onRim, overBowl;

    int opening() const { return move.beats.back(); }
    int lastKnock() const { return move.beats[move.beats.size() - 2]; }

    Pose knocking(int frame) const {
        int distance = knockFrames;
        for (std::size_t knock = 0; knock + 1 < move.beats.size(); ++knock) {
            // The distance to the nearest knock, capped at 4: the egg touches the rim on the knock
            // itself and is fully raised four frames from it.
            distance = std::min(distance, std::abs(frame - move.beats[knock]));
        }
        const double raised = progress(distance, 0, knockFrames, Ease::Out);
        return poseAt(onRim + Point{14 * move.sign(), -52} * raised, move.held.scale,
                      -90 + 16 * move.sign() * raised);
    }

    Pose whole(int frame) const {
        const double across = progress(frame, lastKnock(), opening() - 1, Ease::InOut);
        return between(knocking(frame), poseAt(overBowl, move.held.scale, -90), across);
    }

    Pose half(int end, int frame) const {
        // The halves part first and leave in the second half of the time: with the opening on 20
        // and the move ending on 40, they set off at 30.
        const double away = progress(frame, (opening() + move.last) / 2, move.last, Ease::InOut);
        const Point at = between(overBowl, move.to.value_or(overBowl - Point{0, 50}), away);
        Pose pose =
            shellPose(end, at, move.held.scale, progress(frame, opening() - 1, opening() + 3, Ease::Out));
        if (!move.to) pose.alpha = 1 - away;
        return pose;
    }

    void addTo(Timeline& t) const {
        const Art egg = art("props/ingredients/egg");
        const auto wholeOn = [&](int frame) { return whole(frame); };
        const int cracked = std::max(move.start, move.beats.front());
        arrive(t, egg, move, whole(move.start));
        trace(t, egg, move.start, cracked - 1, wholeOn);
        trace(t, art("props/ingredients/egg_cracked"), cracked, opening() - 1, wholeOn);
        for (int end : {-1, 1}) {
            trace(t, shellHalf(end), opening(), move.last - 1, [&](int frame) { return half(end, frame); });
        }
    }
};

}  // namespace

Bowl& Bowl::crack(const Move& wanted, const Contents& after) {
    Move move = wanted;
    const int length = move.last - move.first;
    // A move from 0 to 20 knocks on 5 and opens on 12.
    if (move.beats.size() < 2) move.beats = {move.first + length / 4, move.first + length * 3 / 5};
    if (!move.start) move.start = move.beats.front() - 2;
    move = move.settled(at_);

    const Point rim = vessel_.rim();
    // One scaled radius above the rim puts the egg's side on it.
    const Point onRim = at_ + Point{move.sign() * (rim.x - 10), rim.y - eggRadius * move.held.scale};
    const Cracking cracking{move, onRim, {aim(after).x, at_.y + rim.y - 60 - 70 * vessel_.thingScale()}};
    outside_.push_back([=](Timeline& t) { cracking.addTo(t); });
    // Comes after `aim`, which compares `after` with the contents that this step replaces.
    return drop(cracking.opening(), std::min(cracking.opening() + 9, move.last), cracking.overBowl, after);
}

Symbol eggShells() {
    Timeline t("EggShells");
    for (int end : {-1, 1}) t.add(shellHalf(end)).pose(shellPose(end, {}, 1, 1));
    return t;
}

}  // namespace props
