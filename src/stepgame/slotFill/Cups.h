#pragma once

#include "stepgame/Portions.h"

namespace stepgame::slotFill {

/// How long a cup keeps the others waiting.
inline constexpr int ladlingMilliseconds = 620;
inline constexpr int colouringMilliseconds = 1800;

constexpr engine::Point cupPlace(int item) {
    return inTwoRows(item, {640, 410}, {172, 186});
}

/// The slots `a1` to `a7`, in stage coordinates: empty cups that get a ladle of batter...
engine::Symbol cupsToFill();
/// ...and full ones that get their colour.
engine::Symbol cupsToColour();
/// The seven when that is done.
engine::Symbol colouredCups();

engine::Symbol colouredCup(int item);
props::Pourable cupful(int item);

}  // namespace stepgame::slotFill
