#pragma once

#include "engine/Symbol.h"

namespace stepgame::decoration {

/// The buttons `btn0` to `btn4` and the item list `List`, in stage coordinates. That has a frame for each
/// category, with the pages `mc` of its items `a1` to `a12`, the buttons `btnUp` and `btnDown` and `mark`,
/// the frame for the chosen item.
engine::Symbol categoryBar();

}  // namespace stepgame::decoration
