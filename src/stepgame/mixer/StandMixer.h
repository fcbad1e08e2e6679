#pragma once

#include "engine/Timeline.h"

// The stand mixer's origin is that of its bowl.

namespace stepgame::mixer {

inline constexpr engine::Point dialPlace{-176, -92};

/// Its foot and column, and the shadow.
engine::Symbol stand();
engine::Art dial();
/// Turns from one angle to another by itself.
engine::Symbol turningDial(double from, double to);
/// Lights that run along the foot.
engine::Symbol lamps();

/// Lowered, without its whisk.
engine::Symbol head();
/// Goes once round the bowl in this many frames, with a wake in the cream.
engine::Symbol circlingWhisk(int frames);
engine::Symbol restingWhisk();
/// Head and whisk swing up by themselves.
engine::Symbol risingHead();

}  // namespace stepgame::mixer
