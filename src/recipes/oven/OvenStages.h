#pragma once

#include "engine/Timeline.h"

namespace recipes {

/// "level18": six tins go in, and six layers come out.
void addSixPlateOvenStage(engine::Timeline& root);
/// "level56": the two pans go in, and two marble cakes of the chosen shape come out.
void addTwoPlateOvenStage(engine::Timeline& root);

}  // namespace recipes
