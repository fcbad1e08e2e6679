#pragma once

#include "engine/Symbol.h"

namespace stepgame {

/// The filling of one pancake, with a frame for each cream. Each holds the rub clip `mc`, which is complete
/// on its last frame but one; its child `aa` is the area to rub.
engine::Symbol coatClip(int item);

/// A palette knife with a load of the item's filling at the origin.
engine::Symbol loadedKnife(int cream, int item);

}  // namespace stepgame
