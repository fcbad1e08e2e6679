#pragma once

#include "recipes/cakes/Cakes.h"

namespace recipes {

/// A clip that lies over the marble cake's glaze: frame 1 is empty, frames 2 to 9 have the eight kinds.
engine::Symbol sprinkling(Shape shape);
/// A few of one kind.
engine::Symbol sprinkleSample(int item);

}  // namespace recipes
