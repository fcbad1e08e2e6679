#pragma once

#include "props/Kitchens.h"
#include "recipes/Layout.h"

namespace recipes {

/// `wall`: the kitchen's wall without its window and ornaments, for furniture to stand against.
inline void addBareWall(Layout& stage, props::Kitchen kitchen) {
    constexpr double tilesTop = 260;
    stage.add("wall", props::kitchenRoom(kitchen)).crop({0, 0, engine::stageWidth, tilesTop});
}

}  // namespace recipes
