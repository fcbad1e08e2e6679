#pragma once

#include "engine/Symbol.h"
#include "props/Palette.h"

namespace props {

/// Something to stir with. Upright, its working end is down.
struct Tool {
    engine::Symbol still;
    /// How it looks at work.
    engine::Symbol running;
    engine::Point tip;
    /// Degrees by which its handle leans towards the hand.
    double lean;
    /// The time of one round of the bowl.
    double framesPerTurn;
    /// Of the part that is dipped in.
    double width;
};

Tool woodenSpoon();
Tool whisk(engine::Color dye = palette::pink);
/// Its beaters are on its left.
Tool handMixer(engine::Color dye = palette::pink);

/// Its mesh is at the origin and its handle points right.
engine::Symbol sieve(engine::Color dye);

}  // namespace props
