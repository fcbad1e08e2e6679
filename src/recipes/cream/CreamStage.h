#pragma once

#include "engine/Timeline.h"

namespace recipes {

/// "level59": the frosting is shared between two bowls.
void addCreamStage(engine::Timeline& root);

}  // namespace recipes
