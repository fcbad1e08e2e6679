#pragma once

#include "engine/Symbol.h"
#include "props/Vessel.h"

// What the scenes of the seven colours hand to the tower. Items are numbered as in the lists: 1 is red and
// ends up on top, 7 is violet and lies at the bottom. A cream is a value of `selectColorIndex`.

namespace stepgame {

inline constexpr int colourCount = 7;
inline constexpr int creamCount = 3;

engine::Color itemColour(int item);
/// 400 wide, with its origin in the middle of its upper face.
engine::Art pancake(int item);
/// Out of its mould; 90 wide, with its foot at y 38.
engine::Art jelly(int item);
/// What the item's syrup is made of.
engine::Art syrupFruit(int item);

engine::Color creamColour(int cream);
/// The cream with the item's syrup in it.
engine::Color fillingColour(int cream, int item);
/// A helping of that, with a swirl of the syrup and its fruit.
props::Contents filling(int cream, int item);
/// In the item's colour; 185 wide.
props::Vessel fillingDish(int item, double scale = 1);
/// The filling in its dish.
engine::Symbol fillingBowl(int cream, int item);

/// A clip with a frame for each cream. It starts on that of the cream that has been chosen by then.
engine::Symbol creamDisplay(std::string type, std::function<engine::Symbol(int cream)> look,
                            std::string lookName = {});

/// Described when it is placed, for the cream that has been chosen by then.
engine::Symbol withChosenCream(std::function<engine::Symbol(int cream)> describe);

}  // namespace stepgame
