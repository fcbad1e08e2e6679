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

}  // namespace recipes
