#pragma once

#include "engine/Clip.h"
#include "stepgame/SteadyHint.h"

namespace stepgame {

/// The picture of each of a list's items, by its number from 1 to 7.
using ItemLook = std::function<engine::Symbol(int item)>;

/// The `gensui` of a list scene: frame N shows item N, and the last frame is empty. It starts empty, takes no
/// pointer input and stays above its siblings.
class ItemCursor final : public engine::Clip {
public:
    explicit ItemCursor(const ItemLook& look);

    bool empty() const { return currentFrame() == totalFrames(); }
    bool holds(int item) const { return currentFrame() == item; }
    void take(int item) { gotoAndStop(item); }
    void clear() { gotoAndStop(totalFrames()); }
};

/// The middle of a list's board, along the left edge of the stage.
inline constexpr engine::Point listPlace{116, 438};

/// A list's button for the item. The picture nearly fills it, to be told from afar.
engine::Symbol itemTile(const ItemLook& look, int item, double side);

/// The number of the list item `a1` to `a7`; 0 for anything else in a list.
int itemNumber(const engine::Node& node);

/// Shows the next step in a list: an item is carried to the target on the stage, and a button is tapped.
void pointInList(SteadyHint& hand, const engine::Node& next, engine::Point target);

/// A thought bubble, about 200 across, that springs up and shows which item is wanted. Its tail points down
/// and to the left.
engine::Symbol wishBubble(const engine::Symbol& look);

}  // namespace stepgame
