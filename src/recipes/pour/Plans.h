#pragma once

#include "recipes/pour/PourPlan.h"

namespace recipes {

// What goes into the bowls. Each stage starts with what the one before has left.

std::vector<PourPlan> layerCakePlans();
/// The bowl of "level9" and "level10": oil, vanilla and three eggs.
PourPlan layerCakeEggPlan();

std::vector<PourPlan> marbleCakePlans();
/// The bowl of "level42", and what is in it after so many eggs.
props::Vessel eggBowl();
props::Contents crackedEggs(int count);

}  // namespace recipes
