#pragma once

#include "engine/Timeline.h"

namespace recipes {

/// A door that swings sideways. Both pictures have their origin in the middle of the hinge: the outside is
/// drawn shut, to the right of it, and the inside wide open, to the left.
struct Door {
    engine::Symbol outside;
    engine::Symbol inside;
    engine::Point hinge;
    bool hingedRight = false;
};

/// A door sets out on `first` and has arrived on `last`.
struct Swing {
    int first, last;
};

/// The door on every frame of `t`: shut at first, then opening and closing in turn. It lets the pointer
/// through.
void addDoor(engine::Timeline& t, const Door& door, const std::vector<Swing>& swings);

/// The inside of a cupboard's or fridge's door.
engine::Symbol doorInside(engine::Color dye, double width, double height);

}  // namespace recipes
