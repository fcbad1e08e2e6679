#pragma once

#include <functional>

#include "engine/Timeline.h"

namespace props {

/// How far `frame` has come from `first` to `last`: from 0 to 1, and no further either way.
double progress(double frame, double first, double last, engine::Ease ease = engine::Ease::Linear);
/// From 0 up to 1 and down again, while `share` goes from 0 to 1.
double hump(double share);
engine::Pose poseAt(engine::Point point, double scale = 1, double rotation = 0, double alpha = 1);
/// The pose moved so that its point `local` lies on `target`.
engine::Pose pinned(engine::Pose pose, engine::Point local, engine::Point target);

/// The look in a pose of its own, so that whoever places it need not know.
engine::Symbol posed(engine::Symbol look, const engine::Pose& pose);

/// Adds a child that follows a formula, for what keyframes cannot say: falls, circles, turns about a spout.
/// It lets the pointer through.
engine::Placement& trace(engine::Timeline& t, engine::Symbol symbol, int first, int last,
                         const std::function<engine::Pose(int frame)>& poseOn);

/// Goes on from the latest keyframe with a small squash against the counter, `foot` below the origin.
engine::Placement& squash(engine::Placement& placement, double foot, int frames = 7);

/// Wisps that rise from the origin for ever.
engine::Symbol steam(double width = 120);

}  // namespace props
