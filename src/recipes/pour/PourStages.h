#pragma once

#include "engine/Timeline.h"

namespace recipes {

/// All pour stages but "level9", which is one of the egg stages.
void addPourStages(engine::Timeline& root);

}  // namespace recipes
