#pragma once

#include "stepgame/lists/ItemCursor.h"

namespace stepgame::slotFill {

/// The items `a1` to `a7` on two pages, with `btnDown` and `btnUp` to turn them. It stands at the stage's
/// origin and lies along the left edge.
engine::Symbol pagedList(const ItemLook& look);

/// The item if it is on the open page, or else the button that turns to it.
engine::Node& wayTo(const engine::Node& list, int item);

}  // namespace stepgame::slotFill
