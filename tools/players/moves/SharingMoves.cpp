#include "players/moves/Moves.h"
#include "recipes/sharing/Portions.h"

namespace players::moves {

using engine::numbered;

namespace {

int bowlCount(RecipePlayer& player) {
    return recipes::portionCount(recipes::recipeOf(player.level()));
}

}  // namespace

void shareOverBowls(RecipePlayer& player) {
    player.press(player.shown("root.obj1") ? "root.obj1" : "root.obj2");
    for (int bowl = 1; bowl <= bowlCount(player); ++bowl) player.setDown(numbered("bow", bowl) + ".hit");
}

void dripColours(RecipePlayer& player) {
    for (int cup = 1; cup <= bowlCount(player); ++cup) {
        player.carry(numbered("colors.b", cup), numbered("cup", cup) + ".hit");
    }
}

}  // namespace players::moves
