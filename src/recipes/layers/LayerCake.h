#pragma once

#include "recipes/cakes/Cakes.h"
#include "recipes/cakes/Icing.h"

namespace recipes {

// Recipe A's cake, as both its stacking and its decoration show it. Layers count from 1 at the bottom, and
// points from the middle of the stand's plate.

inline constexpr int layerCount = 6;
/// Where the stand is while the cake is stacked.
inline constexpr engine::Point standPlace{1036, 566};

engine::Art layerPicture(int layer);
engine::Point layerPlace(int layer);
/// A filling, or on the last layer a glaze that drips. Its origin is the middle of its surface.
engine::Art creamPicture(int layer, engine::Color colour);
engine::Point creamPlace(int layer);

// What stands on the glaze, measured from its middle.

/// In the order of piping.
Swirls topSwirls();
/// The near swirls with `fruit1` to `fruit5` between them.
engine::Symbol garland(const engine::Symbol& fruit);
engine::Art firstFruit();
/// The point on which the topper stands, and from there to the piece's middle.
inline constexpr engine::Point topperFoot{0, 10};
inline constexpr engine::Point topperMiddle{0, -80};

}  // namespace recipes
