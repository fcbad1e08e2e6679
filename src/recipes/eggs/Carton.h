#pragma once

#include "engine/Timeline.h"

namespace recipes {

inline constexpr int eggsInCarton = 3;

/// From the carton's origin; eggs count from 1.
constexpr engine::Point eggPlace(int egg) {
    return {86.0 * (egg - 2), -8};
}

/// Closed on frame 1; on frame 2 its lid swings open. The eggs are its children `egg1` to `egg3`.
engine::Timeline carton(std::string type);
/// Open and without eggs, and the part of it that stands before them.
engine::Symbol emptyCarton();
engine::Symbol cartonFront();

}  // namespace recipes
