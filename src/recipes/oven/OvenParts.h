#pragma once

#include "recipes/Door.h"

namespace recipes {

/// An oven's opening and what happens in it.
struct Cavity {
    engine::Rect box;
    /// The door's picture.
    engine::Art door;
    bool hingedRight;
    double openDoorWidth;
    /// Opening for the batter, closing, opening for the cakes, closing.
    std::array<Swing, 4> swings;
    /// The heat comes up during the first and dies down during the second.
    Swing heating, cooling;
};

/// The glow and the red-hot elements, which lie behind the cakes.
void addHeat(engine::Timeline& oven, const Cavity& cavity);
/// The warm light over the cakes, the door, its tap zone `open_hit` on the frames from which it swings, and
/// the steam and sparkles of the finished bake.
void addFront(engine::Timeline& oven, const Cavity& cavity);
/// A lamp that is lit while the oven is hot.
void addLamp(engine::Timeline& oven, const Cavity& cavity, engine::Point at);

/// Bubbles that swell and burst on batter of this half width.
void addBubbles(engine::Timeline& t, engine::Point middle, double radius, engine::Color colour, Swing frames);

/// A dial whose hand goes once round the rainbow.
void addDial(engine::Timeline& t, Swing running);

}  // namespace recipes
