#pragma once

#include "engine/Timeline.h"

namespace stepgame::decoration {

/// Category N is shown by the pieces named "LV" + N, and stored under that key.
enum Category { toppers, fruits, trims, plates, cloths, categoryCount };

/// Its looks are in the tower's units, but a cloth's are the stage's.
struct Item {
    /// Stands for it on a tile.
    engine::Symbol sample;
    engine::Symbol look;
    /// For the categories that show in two places.
    engine::Symbol secondLook = engine::nothing();
};

std::vector<Item> itemsOf(Category category);
std::string pieceName(int category);

/// The look of a category with nothing chosen.
Item bareItem(Category category);

/// A frame for each item, and a last one for none.
engine::Timeline itemFrames(std::string type, Category category, engine::Symbol Item::*look);

/// A clip of those frames that starts on the last.
engine::Symbol piece(Category category, engine::Symbol Item::*look = &Item::look);

}  // namespace stepgame::decoration
