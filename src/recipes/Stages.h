#pragma once

#include "engine/Timeline.h"

namespace recipes {

/// Puts the stages of both recipes, with their labels and backdrops, on the main timeline.
void addStages(engine::Timeline& root);

/// For the mode menu, which every way into a recipe passes.
void resetRecipes();

}  // namespace recipes
