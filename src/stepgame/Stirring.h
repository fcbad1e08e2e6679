#pragma once

#include "props/Tools.h"
#include "stepgame/Arming.h"

namespace stepgame {

/// Held just above its working end, so that this is in the mixture when the finger is.
props::Tool heldLow(props::Tool tool);

/// A stir from `first` to `last` with the tool in the hand. It is then lifted out of sight by `gone`.
void armStirWith(engine::Timeline& t, const props::Tool& tool, int first, int last, int gone,
                 engine::Point mouth, engine::Color mixture);

}  // namespace stepgame
