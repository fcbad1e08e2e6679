#pragma once

#include "players/Player.h"
#include "recipes/Levels.h"

namespace players {

/// Plays the recipes with the pointer alone. The moves of each kind of stage are in `moves/`.
class RecipePlayer : public virtual Player {
public:
    using Player::Player;

    /// Whether every object is first let go in the wrong place.
    bool missesFirst = false;
    /// How the finger comes off there.
    std::function<void(RecipePlayer&)> slip = [](RecipePlayer& player) { player.release(); };
    /// What is chosen where a stage asks: shape 1 to 3, topping 1 to 6.
    int shape = 1;
    int topping = 1;

    /// Starts the game and jumps to a stage, as if `shape` and `topping` had been chosen on the way.
    /// A stage that carries on with the objects of the one before must be played into instead.
    void startAt(int level);
    /// On the menu: presses the recipe's button.
    void choose(recipes::Recipe recipe);

    /// The stage that shows; 0 outside the recipes.
    int level();
    /// Plays the stage that shows until the next one, or the end screen, is there.
    void playStage();
    /// Plays stages until this one shows.
    void playUntil(int level);
    /// From the menu to the end screen.
    void playRecipe(recipes::Recipe recipe);

    // For the moves. These paths are below the root.

    /// Waits until the object can be taken and drops it on the target.
    void carry(const std::string& object, const std::string& target);
    /// Waits until something hangs on the pointer, and sets it down on the target.
    void setDown(const std::string& target);

private:
    engine::Point middleOf(const std::string& target);
    engine::Point farFrom(const std::string& target);
};

}  // namespace players
