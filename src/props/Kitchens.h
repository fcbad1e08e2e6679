#pragma once

#include "engine/Art.h"

namespace props {

/// Each cake is made in a kitchen of its own. Its backdrops fill the stage from the origin.
enum class Kitchen { Layer, Marble, Pancake };

/// The worktop runs from y 385 to y 708.
engine::Art kitchenCounter(Kitchen kitchen);
/// Bare wall, and floor from y 620, for a cupboard, fridge or oven to stand on.
engine::Art kitchenRoom(Kitchen kitchen);
/// The table starts at y 560.
engine::Art partyTable(Kitchen kitchen);

}  // namespace props
