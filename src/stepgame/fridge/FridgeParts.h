#pragma once

#include "engine/Symbol.h"

namespace stepgame::fridge {

inline constexpr engine::Point bodyPlace{392, 392};
inline constexpr engine::Point tablePlace{952, 496};
inline constexpr int doorCount = 3;

struct Grocery {
    engine::Symbol look;
    /// From 1, the top one.
    int door;
    /// From the middle of its shelf.
    double x;
    /// Where its foot goes on the table.
    engine::Point spot;

    engine::Point onShelf() const;
    engine::Point onTable() const;
};

/// `a1` to `a7`.
std::vector<Grocery> groceries();

/// The middle of a door, on the stage.
engine::Point doorMiddle(int door);
/// Shut on frame 1 and open on frame 2; it is placed at `doorMiddle`.
engine::Symbol door(int number);
/// Lets a door that has just gone to frame 1 be seen to close.
void swingShut(engine::Node& door);

/// An outline on frame 1. On frame 2 the thing lands on it, which leads to frame 3.
engine::Symbol place(const engine::Symbol& look);

}  // namespace stepgame::fridge
