#pragma once

#include "engine/Timeline.h"

namespace recipes {

/// "level4" and "level43": the knife is carried to the butter, which is then cut along dotted lines.
void addKnifeStages(engine::Timeline& root);

}  // namespace recipes
