#pragma once

#include "props/Pouring.h"

// What the scenes share that divide a mixture among seven dishes.

namespace stepgame {

/// Four items at the back and three in the gaps before them.
constexpr engine::Point inTwoRows(int item, engine::Point first, engine::Point pitch) {
    if (item <= 4) return first + engine::Point{pitch.x * (item - 1), 0};
    return first + engine::Point{pitch.x * (item - 4.5), pitch.y};
}

/// In the item's colour and with its shadow, for a dish whose foot is `foot` below the origin.
engine::Symbol saucer(int item, double foot);

/// Held by its cup, so that what it carries is under the finger.
engine::Symbol ladle(std::optional<engine::Color> load = {});
props::Pourable ladleful(engine::Color load, props::Flow flow);

/// A bottle of the item's food colour.
props::Ingredient foodColour(int item);

/// Bubbles that swell and burst on a surface around the origin, for ever.
engine::Symbol simmering(engine::Color colour, double radius);

}  // namespace stepgame
