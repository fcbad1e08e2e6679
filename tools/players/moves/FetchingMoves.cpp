#include "players/moves/Moves.h"
#include "recipes/fetching/Larder.h"

namespace players::moves {

using engine::numbered;

void emptyCupboard(RecipePlayer& player) {
    for (int item = 1; item <= 8; ++item) {
        if (item % 2) player.tap(numbered("root.door", (item + 1) / 2));
        player.carry(numbered("itm", item), numbered("obj", item));
    }
}

void unwrapButter(RecipePlayer& player) {
    player.tap("root.butter_mc");
}

void fetchFromLarder(RecipePlayer& player, int item) {
    const recipes::Compartment* holder = recipes::compartmentOf(item);
    if (holder && player.clip("root." + holder->path).currentFrame() == 1) player.tap("root." + holder->path);
    player.carry(recipes::pathOfItem(item), numbered("obj", item));
}

void emptyLarder(RecipePlayer& player) {
    for (int item = 1; item <= recipes::larderItems; ++item) fetchFromLarder(player, item);
}

}  // namespace players::moves
