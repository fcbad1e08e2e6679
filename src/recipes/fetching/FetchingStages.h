#pragma once

#include "engine/Timeline.h"

namespace recipes {

/// "level1": eight things from behind four doors.
void addCupboardStage(engine::Timeline& root);
/// "level2": the butter arrives, and a tap unwraps it.
void addButterStage(engine::Timeline& root);
/// "level41": fifteen things from the fridge and the shelf, in two sets.
void addFridgeStage(engine::Timeline& root);

}  // namespace recipes
