#pragma once

#include "engine/Timeline.h"

namespace recipes {

/// Recipe A, "level9" to "level11": oil and vanilla, then the carton's eggs as ingredients of the same bowl.
void addCartonStages(engine::Timeline& root);

/// Recipe B, "level42": the eggs go from their box into one bowl, and their shells into another.
void addEggBoxStage(engine::Timeline& root);

}  // namespace recipes
