#pragma once

#include "engine/Timeline.h"

namespace recipes {

/// Springs from this scale to its full size when it is placed. Its child is `look`.
engine::Symbol popping(engine::Symbol look, double from);

/// Swings from one angle to the other when it is placed.
engine::Symbol turning(engine::Symbol look, double from, double to);

/// The object has just appeared in its place for one that was let go: it glides there from the pointer.
void settle(engine::Node& object);

/// Sparkles over the middle of an object.
void cheer(const engine::Node& object, double radius = 150);

}  // namespace recipes
