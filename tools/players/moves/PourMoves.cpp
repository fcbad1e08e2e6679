#include "players/moves/Moves.h"
#include "recipes/Root.h"

namespace players::moves {

using engine::numbered;

void pour(RecipePlayer& player) {
    for (int number = recipes::state().nxt;; ++number) {
        const std::string item = numbered("item", number);
        if (!player.stage().find("root." + item)) return;
        if (player.stage().find("root." + item + ".a")) player.tap("root." + item);
        player.carry(item, "bowl_mc.hit");
    }
}

void pourAndOpenCarton(RecipePlayer& player) {
    pour(player);
    player.tap("root.eggs");
}

void crackEggsFromBox(RecipePlayer& player) {
    player.tap("root.itm1");
    for (int egg = 1; egg <= 3; ++egg) player.carry(numbered("itm1.egg", egg), "bowl_mc1.hit");
}

void watch(RecipePlayer&) {}

}  // namespace players::moves
