#pragma once

#include "engine/Timeline.h"

namespace halvane {

inline constexpr double skinHeight = 960;
/// The skin is squeezed onto the stage. Its pieces are stretched by this much, so that they stay round.
inline constexpr double skinStretch = skinHeight / engine::stageHeight;

/// Children, bottom first: the backdrop, `holder` with its container `rows`, `mcHead` with `txt` and
/// `btnClose`, `btnUp`, `btnDown`.
engine::Timeline McMoreGamesAppSkin();

}  // namespace halvane
