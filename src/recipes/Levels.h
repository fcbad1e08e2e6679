#pragma once

#include <string>

#include "engine/Text.h"
#include "recipes/Host.h"

namespace recipes {

// A stage is known by its level: 1 to 25 in recipe A, 41 to 62 in recipe B.

constexpr int firstLevel(Recipe recipe) {
    return recipe == Recipe::A ? 1 : 41;
}

constexpr int lastLevel(Recipe recipe) {
    return recipe == Recipe::A ? 25 : 62;
}

constexpr Recipe recipeOf(int level) {
    return level < firstLevel(Recipe::B) ? Recipe::A : Recipe::B;
}

/// The stage's frame of the main timeline.
constexpr int frameOf(int level) {
    return recipeOf(level) == Recipe::A ? level + 5 : level - 6;
}

inline std::string labelOf(int level) {
    return engine::numbered("level", level);
}

}  // namespace recipes
