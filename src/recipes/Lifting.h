#pragma once

#include "engine/Timeline.h"

namespace recipes {

// A thing is often smaller where it is kept than in the hand or on the counter. Its picture is then the child
// `look`, which eases from one pose to the next while the object itself follows the pointer.

engine::Timeline liftable(engine::Symbol look, const engine::Pose& kept);

/// Eases the `look` of the root's descendant to the pose.
void easeLook(const std::string& path, const engine::Pose& pose, double seconds);

/// After a drop: the `look` of `place` starts out where that of `carried` was let go, and settles with a
/// sparkle.
void settleInto(const std::string& place, const std::string& carried);

}  // namespace recipes
