#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace recipes {

/// Where the hint appears while this ingredient is held.
engine::Point pourSpot(int item);

/// Where the bowl clip hands the emptied ingredient back; none for one that is used up.
std::optional<engine::Point> pourPose(int item);

/// The number of the loose cap that lies beside the ingredient once it is open, if it has one.
std::optional<int> capOf(int item);

// The sieve stays in the bowl until the flour has gone through it.
inline constexpr int sieveItem = 27;
inline constexpr int siftedItem = 28;

}  // namespace recipes
