#pragma once

#include "props/Bowl.h"
#include "recipes/Looks.h"

namespace recipes {

/// One of the small bowls, and what it holds on the way to its colour.
struct Portion : StandingBowl {
    Portion(Recipe recipe, int number) : StandingBowl(colouredBatter(recipe, number)) {}

    props::Contents plain() const { return {contents.level, colours::batter}; }
    props::Contents dotted() const;

    /// A clip that rests on its first frame and tells the story, with the drop zone `hit`.
    engine::Timeline clip(std::string type, int frames, const props::Bowl& story) const;
};

int portionCount(Recipe recipe);
/// The bowls' numbers, bottom first. What works over a bowl reaches up and to the right, so the bowls there
/// lie below it.
std::vector<int> stackingOrder(Recipe recipe);

}  // namespace recipes
