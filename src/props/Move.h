#pragma once

#include <optional>
#include <vector>

#include "engine/Timeline.h"

namespace props {

/// Where the hand is, seen from the bowl.
enum class Side { Left = -1, Right = 1 };

/// How an object looks when a timeline takes it over and hands it back.
struct Held {
    double scale = 1;
    double angle = 0;
    bool mirrored = false;
};

/// A timeline borrows an object: it arrives, does its work and leaves. Points are the timeline's own.
struct Move {
    /// The object appears on `first`. On `last` it has reached `to` and is gone, so that a script on that
    /// frame can show the real one there.
    int first, last;
    /// The work itself, to match a looping sound; 0 leaves about a quarter of the frames at either end.
    int start = 0, end = 0;
    /// The frames on which drops land, a shaker jerks, or an egg knocks and (the last) opens.
    std::vector<int> beats = {};
    /// Without a point it comes from, or goes to, wherever the pointer is.
    std::optional<engine::Point> from = {}, to = {};
    /// Without one, the side on which `to` or else `from` lies, or else the right.
    std::optional<Side> side = {};
    Held held = {};

    /// The same with `side` filled in, for work done at `target`.
    Move sided(engine::Point target) const;
    /// With `start` and `end` too.
    Move settled(engine::Point target) const;
    /// 1 on the right, -1 on the left.
    double sign() const { return static_cast<int>(side.value_or(Side::Right)); }
    engine::Pose heldAt(engine::Point point) const;
};

/// The object on the frames before `start`, on its way to the pose in which it begins to work.
engine::Placement& arrive(engine::Timeline& t, engine::Symbol object, const Move& move,
                          const engine::Pose& working);
/// The object on the frames after `end`.
engine::Placement& leave(engine::Timeline& t, engine::Symbol object, const Move& move,
                         const engine::Pose& working);

}  // namespace props
