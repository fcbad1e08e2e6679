/*
 * Gives list scenes their common pieces: a cursor whose current frame says what it holds, tiles
 * for the items, a hint for the next step and a wish bubble. The hint depends on names: a leading
 * a marks an item to be dragged, and anything else counts as a button to be tapped.
 */
#include "stepgame/lists/ItemCursor.h"

#include "engine/Text.h"
#include "props/Buttons.h"
#include "stepgame/Fillings.h"
#include "stepgame/Looks.h"

namespace stepgame {

using namespace engine;

namespace {

Timeline timeline(const ItemLook& look) {
    // One frame more than there are items. Nothing is placed on it, so it serves as the empty
    // state.
    Timeline t("ItemCursor", colourCount + 1);
    for (int item = 1; item <= colourCount; ++item) t.add(look(item)).frame(item);
    return t;
}

}  // namespace

ItemCursor::ItemCursor(const ItemLook& look) : Clip(timeline(look)) {
    ignorePointer();
    setTier(Tier::Hint);
    clear();
}

Symbol itemTile(const ItemLook& look, int item, double side) {
    const Symbol tile = props::fitted(art("props/ui/tile", itemColour(item)), side, side + 6);
    // For a side of 138 the picture is fitted into about 119 by 121.
    return props::button(group({tile, props::fitted(look(item), 0.86 * side, 0.88 * side)}));
}

int itemNumber(const Node& node) {
    return node.name.starts_with('a') ? numberOf(node.name) : 0;
}

void pointInList(SteadyHint& hand, const Node& next, Point target) {
    // High on the button, or the hand would hang out of the screen below the lower one.
    constexpr Point onButton{14, -22};
    const Point at = next.toStage({});
    itemNumber(next) ? hand.drag(at, target) : hand.tap(at + onButton);
}

Symbol wishBubble(const Symbol& look) {
    constexpr int frames = 10;
    Timeline t("WishBubble", frames);
    const Symbol bubble = group({art("stepgame/wish_bubble"), props::pulsing(props::fitted(look, 136, 136))});
    // Starts at a tenth of its size, 100 to the left and 100 down, so it seems to grow out of its
    // tail.
    t.add(bubble).passive().at(-100, 100).scale(0.1).key(frames, Ease::Back).at(0, 0).scale(1);
    return playedOnce(t);
}

}  // namespace stepgame
