#pragma once

#include "engine/Timeline.h"

namespace recipes {

// The pictures of "level18", without their scripts. Tins and layers count from 1.

inline constexpr int tinCount = 6;

/// A tin's `look` on the counter and in the hand, and in the oven.
inline constexpr engine::Pose onCounter{0, 0, 0.62, 0.62};
inline constexpr engine::Pose inOven{0, 0, 0.46, 0.46};
/// A layer is puffed up until it leaves its tin.
inline constexpr engine::Pose risenLayer{0, 0, 0.46, 0.6};

engine::Symbol filledTin(int number);
engine::Art bakedTinful(int number);
engine::Timeline sixPlateOven();
engine::Timeline bakeTimer();

}  // namespace recipes
