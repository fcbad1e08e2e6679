#pragma once

#include "recipes/Looks.h"
#include "recipes/cakes/Cakes.h"
#include "recipes/cakes/Icing.h"

namespace recipes {

// Recipe B's cake, as both its design and its decoration show it. Its two halves count from 1 at the bottom,
// and points from the middle of the platter.

/// Where the platter is while the cake is creamed.
inline constexpr engine::Point platterPlace{799.7, 574};

/// The bowl whose cream goes over that half: white over the first, pink over the second.
StandingBowl frostingShare(int half);

engine::Point halfPlace(int half);
/// The filling on the first half, or the glaze on the second. Its origin is the middle of its surface.
engine::Art coating(Shape shape, int half, engine::Color colour);
engine::Point coatingPlace(int half);

/// Along the edge of the glaze, from its middle, in the order of piping.
Swirls edgeSwirls(Shape shape);

}  // namespace recipes
