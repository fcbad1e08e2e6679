#pragma once

#include "support/RecipePlayer.h"

/// What a finger does on each kind of stage, from its entry to its last action.
namespace support::moves {}  // namespace support::moves
