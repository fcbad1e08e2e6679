#pragma once

#include "stepgame/Arming.h"

// The seven helpings of cream, from the spoon to the shelf.

namespace stepgame::colourBowl {

inline constexpr engine::Point helpingPlace{850, 590};
inline constexpr Extent helpingArea{320, 300};

engine::Symbol syrupBottle(int item);

/// With the drag of the spoon that begins each turn.
void addHelpings(engine::Timeline& t);

}  // namespace stepgame::colourBowl
