#pragma once

#include "engine/Timeline.h"

namespace stepgame {

/// Places the ten scenes and the two closing screens on their frames of the container.
void addScenes(engine::Timeline& container);

}  // namespace stepgame
