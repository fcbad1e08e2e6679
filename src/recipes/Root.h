#pragma once

#include <bitset>

#include "recipes/Host.h"

namespace recipes {

/// What outlives a stage. Whatever serves one stage only is a member of its `KitchenStage`.
struct RecipeState {
    /// The ingredient or egg in play, or one more than the number of things fetched.
    int nxt = 1;
    /// 1 heart, 2 round, 3 flower.
    int shape_var = 1;
    /// The topper's topping as a frame number; 1 is none.
    int cream_varr = 1;
    /// By item number: already fetched from the fridge or the shelf.
    std::bitset<16> ob;
};

RecipeState& state();
Host& host();

/// The main timeline. The stages' objects are its children.
engine::Clip& root();

/// Raises or lowers `hide_mc`, which swallows every press.
void blockInput(bool blocked);

}  // namespace recipes
