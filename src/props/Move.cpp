/*
 * Lends an object to a timeline for a while and takes it back. A `Move` is settled first, which
 * fills in the side, start and end left open; `arrive` and `leave` then add the object before and
 * after the work, and use those frames without checking them. A known point becomes a keyframe,
 * while a missing one is read from the pointer by a script as the timeline plays.
 */
#include "props/Move.h"

#include <algorithm>

#include "engine/Clip.h"
#include "engine/Runtime.h"
#include "props/Motion.h"

namespace props {

using namespace engine;

namespace {

constexpr double framesPerSecond = 30;

void glide(Node& node, int frames, const Pose& to) {
    tween(node, frames / framesPerSecond, {to.x, to.y, to.scaleX, to.scaleY, to.rotation, to.alpha},
          Ease::InOut);
}

Pose underPointer(const Clip& clip, const Move& move) {
    return move.heldAt(clip.fromStage(stage().pointer()));
}

/// A timeline may move several objects at once, so each is named for the frame on which it sets out.
std::string travellerName(int frame) {
    return "traveller" + std::to_string(frame);
}

}  // namespace

Move Move::sided(Point target) const {
    Move result = *this;
    if (!side) result.side = to.value_or(from.value_or(target)).x < target.x ? Side::Left : Side::Right;
    return result;
}

Move Move::settled(Point target) const {
    constexpr int dropLead = 5;
    const int usualMargin = std::clamp((last - first) / 4, 1, 9);
    const int leastMargin = std::min(usualMargin, 4);
    // With `first` 1 and `last` 41 the margin is 9, so work runs from 10 to 32. Beats on 12 and 20
    // make it 7 to 20 instead.
    const int wantedStart = start ? start : beats.empty() ? first + usualMargin : beats.front() - dropLead;
    const int wantedEnd = end ? end : beats.empty() ? last - usualMargin : beats.back();

    Move result = sided(target);
    result.start = std::max(wantedStart, first + leastMargin);
    // A late start wins over the wanted end, so that work never ends before it begins.
    result.end = std::max(result.start, std::min(wantedEnd, last - leastMargin));
    return result;
}

Pose Move::heldAt(Point point) const {
    return {point.x, point.y, held.mirrored ? -held.scale : held.scale, held.scale, held.angle};
}

Placement& arrive(Timeline& t, Symbol object, const Move& move, const Pose& working) {
    const std::string name = travellerName(move.first);
    Placement& placement = t.add(name, std::move(object)).frames(move.first, move.start - 1).passive();
    if (move.from) return placement.pose(move.heldAt(*move.from)).key(move.start).pose(working);
    // Everything is captured by value, since the script runs after this function has returned.
    t.script(move.first, [=](Clip& clip) {
        clip.child(name).setPose(underPointer(clip, move));
        glide(clip.child(name), move.start - move.first, working);
    });
    return placement.pose(working);
}

Placement& leave(Timeline& t, Symbol object, const Move& move, const Pose& working) {
    const int parting = move.end + 1;
    const std::string name = travellerName(parting);
    Placement& placement =
        t.add(name, std::move(object)).frames(parting, move.last - 1).passive().pose(working);
    // When `last` is only 4 past `first`, the margin is 1 and `end` can be `last` - 1, which
    // leaves no frame to travel.
    if (parting >= move.last) return placement;
    if (move.to) return placement.key(move.last).pose(move.heldAt(*move.to));
    t.script(parting,
             [=](Clip& clip) { glide(clip.child(name), move.last - parting, underPointer(clip, move)); });
    return placement;
}

}  // namespace props
