#pragma once

#include "recipes/cakes/Cakes.h"

namespace recipes {

// The pictures of "level56", without their scripts. Pans and cakes are numbered 1 and 2.

inline constexpr int panCount = 2;
inline constexpr engine::Point twoPlateOvenPlace{958.5, 437.75};

/// Where the cake's dummy returns to, and how its `look` lies from there while it is in its pan.
engine::Point cakeReturnPoint(int number);
engine::Pose cakeInPan(int number);

/// The child `loader` is this heat timer.
engine::Timeline twoPlateOven(Shape shape, engine::Symbol loader);
engine::Timeline heatTimer();

}  // namespace recipes
