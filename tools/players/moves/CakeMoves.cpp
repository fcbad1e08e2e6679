#include "engine/Text.h"
#include "players/moves/Moves.h"
#include "recipes/cakes/Cakes.h"

namespace players::moves {

using engine::numbered;

void cutTopper(RecipePlayer& player) {
    player.tap(numbered("root.bowl_mc1.s", player.shape));
    player.carry("shape_mc", "bowl_mc1.hit");
    player.carry("bowl_mc1.hit", "shape_plate");
    player.waitUntilPressable("root.done_mc");
    if (player.topping > 3) player.tap("root.bowl_mc1.panel_mc.right_mc");
    if (player.topping > 0) player.tap(numbered("root.bowl_mc1.panel_mc.sha.a", player.topping));
    player.tap("root.done_mc");
}

void stackLayers(RecipePlayer& player) {
    for (int layer = 1; layer <= 6; ++layer) {
        const std::string place = numbered("cake_plate2.hit", layer);
        player.carry(numbered("pake", layer), place);
        player.carry("knife_mc", "bowl_mc1.hit");
        player.setDown(place);
    }
    for (const char* thing : {"cone_mc", "berry_bow", "shape_plate"})
        player.carry(thing, "cake_plate2.cks.cream");
}

void fillPans(RecipePlayer& player) {
    player.tap(numbered("root.panel_select.s", player.shape));
    const std::string pan = recipes::nameOf(static_cast<recipes::Shape>(player.shape)) + "_pan";
    for (int colour = 1; colour <= 7; ++colour) player.carry(numbered("clr", colour), pan + "1.hit");
    for (int colour = 7; colour >= 1; --colour) player.carry(numbered("clr", colour), pan + "2.hit");
}

void shareCream(RecipePlayer& player) {
    for (const char* bowl : {"b1.hit", "b2.hit"}) player.carry("cream_bow", bowl);
}

void coatCake(RecipePlayer& player) {
    for (const char* thing : {"take_bow1", "clr_design", "take_bow2", "cone_mv"})
        player.carry(thing, "bowl_mc.aa.hit");
}

void chooseDecoration(RecipePlayer& player, int category, int item) {
    constexpr int panelRoundTrip = 30;
    player.tap(numbered("root.obj", category));
    player.tick(panelRoundTrip);
    const int page = item > 4 ? 2 : 1;
    if (player.clip("root.item_panel.itms").currentFrame() != page) player.tap("root.item_panel.right_mc");
    player.tap(numbered("root.item_panel.itms.a", item));
}

void decorate(RecipePlayer& player) {
    chooseDecoration(player, 2, 3);
    chooseDecoration(player, 3, 6);
    player.tap("root.done.done_mc");
}

}  // namespace players::moves
