#pragma once

#include "engine/Timeline.h"

namespace stepgame::slotFill {

enum Frame { ladleFrame = 1, fillFrame, coloursFrame = 4, colourFrame, platesFrame, cookFrame, lastFrame };

/// Everything that stands on the scene's frames, with the drag and the two taps that lead to its phases.
engine::Timeline worktop();

}  // namespace stepgame::slotFill
