#pragma once

#include "players/RecipePlayer.h"

/// What a finger does on each kind of stage, from its entry to its last action.
namespace players::moves {

void emptyCupboard(RecipePlayer& player);
void unwrapButter(RecipePlayer& player);
/// One thing of "level41", with the door before it.
void fetchFromLarder(RecipePlayer& player, int item);
void emptyLarder(RecipePlayer& player);
void pour(RecipePlayer& player);
void pourAndOpenCarton(RecipePlayer& player);
void crackEggsFromBox(RecipePlayer& player);
void shareOverBowls(RecipePlayer& player);
void dripColours(RecipePlayer& player);
void cutButter(RecipePlayer& player);
void bakeLayers(RecipePlayer& player);
void bakeMarbleCakes(RecipePlayer& player);
void watch(RecipePlayer& player);

void cutTopper(RecipePlayer& player);
void stackLayers(RecipePlayer& player);
void fillPans(RecipePlayer& player);
void shareCream(RecipePlayer& player);
void coatCake(RecipePlayer& player);
void decorate(RecipePlayer& player);
/// One step of `decorate`.
void chooseDecoration(RecipePlayer& player, int category, int item);

}  // namespace players::moves
