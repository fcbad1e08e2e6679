#pragma once

#include "recipes/pour/Wares.h"

namespace recipes {

// The sieve stays on the bowl until the flour has gone through it.
inline constexpr int sieveItem = 27;
inline constexpr int siftedItem = 28;

namespace wares {

Ware sieve();
/// A closed pack that is poured through the sieve into the bowl at `bowlPlace`.
Ware sifted(const props::Ingredient& ingredient, engine::Point bowlPlace);

}  // namespace wares

/// On this frame of a bowl clip the sieve comes from where it was let go, and settles on the rim.
void addRestingSieve(engine::Timeline& bowlClip, const props::Vessel& vessel, int frame);

}  // namespace recipes
