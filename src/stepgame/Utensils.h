#pragma once

#include "props/Tools.h"
#include "stepgame/Arming.h"

namespace stepgame {

/// Held just above its working end, so that this is in the mixture when the finger is.
props::Tool heldLow(props::Tool tool);

/// The tool, leaning by this many degrees, with its point `grip` at the origin.
engine::Symbol heldAt(const engine::Art& tool, engine::Point grip, double scale, double lean);

/// An upright tool, laid on the counter so that it reaches this far below the origin.
engine::Symbol lyingDown(const engine::Symbol& tool, double angle, double foot);

/// A stir from `first` to `last` with the tool in the hand. It is then lifted out of sight by `gone`.
void armStirWith(engine::Timeline& t, const props::Tool& tool, int first, int last, int gone,
                 engine::Point mouth, engine::Color mixture);

}  // namespace stepgame
