#pragma once

#include "engine/Timeline.h"

namespace recipes {

/// "level15", "level17", "level52" and "level54": the batter, and later the whisk, goes from bowl to bowl.
void addBowlsStages(engine::Timeline& root);
/// "level16" and "level53": a colour drips into each bowl.
void addCupsStages(engine::Timeline& root);

}  // namespace recipes
