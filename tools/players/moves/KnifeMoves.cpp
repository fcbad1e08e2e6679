#include "players/moves/Moves.h"

namespace players::moves {

using engine::numbered;

void cutButter(RecipePlayer& player) {
    player.carry("knife_mc", "butter_cut.hit");
    for (int cut = 1; player.stage().find(numbered("root.symbol_mc.mc", cut)); ++cut) {
        const std::string segment = numbered("root.symbol_mc.mc", cut);
        if (player.missesFirst) {
            player.press(segment + ".a1");
            player.glideTo(player.pointIn(segment + ".a2"));
            player.slip(player);
        }
        player.drag(segment + ".a1", segment + ".a3");
    }
}

}  // namespace players::moves
