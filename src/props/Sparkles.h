#pragma once

#include "engine/Symbol.h"

namespace props {

// None of these takes the pointer.

inline constexpr int sparkleBurstFrames = 22;

/// Stars and sparkles fly out from the origin once; the clip then rests on an empty frame.
engine::Symbol sparkleBurst(double radius = 120);
/// A burst on top of `parent` that removes itself.
void burstSparkles(engine::Node& parent, engine::Point at, double radius = 120);

/// Sparkles that come and go in the area, for ever.
engine::Symbol twinkles(const engine::Rect& area, int count = 5);

/// Confetti falls through the whole stage once, in about three seconds.
engine::Symbol confettiShower();

}  // namespace props
