#pragma once

#include "stepgame/Arming.h"
#include "stepgame/Batter.h"

// What happens in the egg scene's bowl.

namespace stepgame::egg {

inline constexpr int lastFrame = 210;
inline constexpr engine::Point mouth = batterBowlPlace - engine::Point{0, 70};
inline constexpr Extent mouthArea{400, 330};

/// The bowl while the ingredients go in, and what it holds in the end.
props::Contents addFillingBowl(engine::Timeline& t);
/// The whisk's drag and the stir, which turn those contents into batter.
void addWhisking(engine::Timeline& t, const props::Contents& unmixed);

}  // namespace stepgame::egg
