#pragma once

#include "engine/Symbol.h"

namespace recipes {

// The palette knife of "level24" and the two clips that borrow it.

/// Frame 1 at rest, 2 carried, 3 carried with cream on it.
engine::Symbol creamKnife();
engine::Symbol knifeShadow();

engine::Symbol creamDipBowl();
/// The cream being spread on a layer, about the middle of its surface, which is at `onStage`.
engine::Symbol layerCreamClip(int layer, engine::Point onStage);

}  // namespace recipes
