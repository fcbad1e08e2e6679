#include "players/moves/Moves.h"

namespace players::moves {

using engine::numbered;

namespace {

void tapDoor(RecipePlayer& player) {
    player.tap("root.oven_mc.open_hit");
}

}  // namespace

void bakeLayers(RecipePlayer& player) {
    tapDoor(player);
    for (int n = 1; n <= 6; ++n) player.carry(numbered("plate", n), "oven_mc.hit");
    tapDoor(player);
    tapDoor(player);
    for (int n = 1; n <= 6; ++n) player.carry(numbered("oven_mc.pake", n), numbered("paked_cakes.pake", n));
    tapDoor(player);
}

void bakeMarbleCakes(RecipePlayer& player) {
    tapDoor(player);
    for (int n = 1; n <= 2; ++n) player.carry(numbered("plate_mc", n), "oven_mc.plate_hit");
    tapDoor(player);
    player.tap("root.oven_mc.on_btn");
    tapDoor(player);
    for (int n = 1; n <= 2; ++n) player.carry(numbered("oven_mc.take", n), numbered("plate_ready", n));
    tapDoor(player);
}

}  // namespace players::moves
