#pragma once

#include "engine/Timeline.h"

namespace shell {

/// The number that ends a menu button's name.
enum class Mode { None, StepGame, RecipeA, RecipeB };

/// The buttons `lev1` to `lev3`, each a shop window with its cake.
void placeModeMenu(engine::Timeline& root);

}  // namespace shell
