#pragma once

#include "engine/Symbol.h"

namespace recipes {

/// The plates are numbered from 1. The cakes are built on the first.
inline constexpr int plateCount = 8;

/// Seen from above, for a button.
engine::Symbol plateSample(int number);
/// With its shadow.
engine::Symbol restingPlate(int number, double width, double depth);

/// For recipe A: the plate on a foot. The origin is the middle of the plate.
engine::Symbol cakeStand(int number);
/// For recipe B, whose cake is wider and seen more from above.
engine::Symbol platter(int number);

}  // namespace recipes
