#include "stepgame/lists/ItemCursor.h"

#include "engine/Text.h"
#include "props/Buttons.h"
#include "stepgame/Arming.h"
#include "stepgame/Fillings.h"

namespace stepgame {

using namespace engine;

namespace {

Timeline timeline(const ItemLook& look) {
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

int itemNumber(const Node& node) {
    return node.name.starts_with('a') ? numberOf(node.name) : 0;
}

Symbol wishBubble(const Symbol& look) {
    constexpr int frames = 10;
    Timeline t("WishBubble", frames);
    const Symbol bubble = group({art("stepgame/wish_bubble"), props::pulsing(props::fitted(look, 124, 124))});
    t.add(bubble).passive().at(-100, 100).scale(0.1).key(frames, Ease::Back).at(0, 0).scale(1);
    return playedOnce(t);
}

}  // namespace stepgame
