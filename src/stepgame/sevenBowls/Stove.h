#pragma once

#include "engine/Timeline.h"

// The jelly is cooked in a saucepan on a little stove.

namespace stepgame::sevenBowls {

inline constexpr engine::Point stovePlace{270, 556};
inline constexpr engine::Point mouth = stovePlace - engine::Point{0, 160};
inline constexpr engine::Color clearJelly = 0xFFEFC2;

inline constexpr int stirEnd = 73;
inline constexpr int bowlsFrame = 89;
inline constexpr int firstLadleFrame = 95;
/// Between these the stove makes way for the moulds.
inline constexpr int stoveLeaves = 245;
inline constexpr int firstMouldFrame = 258;

/// With all that the child does before the bowls: water, flame, powder, spoon, stir, and the flame again.
void addStove(engine::Timeline& t);

/// Sends what stands on the stove away with it.
void leaveWithStove(engine::Placement& placement);

}  // namespace stepgame::sevenBowls
