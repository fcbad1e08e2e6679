#pragma once

#include "engine/Clip.h"

namespace stepgame::Tool {

/// The frame that a `ToolColourPiece` shows.
inline constexpr int yanse = 1;

/// Stops the clip and its direct child clips.
void stopAlls(engine::Clip& clip);
/// Stops the clip and its direct children that are hint clips.
void stopTip(engine::Clip& clip);

/// Gives each named child that exists an elastic hover, in place of the effects given before.
void setEff(engine::Node& holder, const std::vector<std::string>& names);
void removeEff();

template <class List>
void removeArr(List& list) {
    list.clear();
}

}  // namespace stepgame::Tool
