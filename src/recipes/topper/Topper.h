#pragma once

#include "recipes/cakes/Cakes.h"

namespace recipes {

inline constexpr int toppingCount = 6;

/// The chocolate shape, about 170 across.
engine::Art barePiece(Shape shape, engine::Color colour);
/// A clip: frame 1 is the bare piece, frames 2 to 7 have the six toppings on it.
engine::Symbol toppedPiece(Shape shape, engine::Color colour);
/// The same, on frame `cream_varr`.
engine::Symbol finishedPiece(Shape shape, engine::Color colour);
/// The same in plain chocolate, as the child made it.
engine::Symbol topper(Shape shape);

/// The plate that it is made on, with its middle under the piece's.
engine::Symbol topperPlate();

}  // namespace recipes
