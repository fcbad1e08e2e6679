#pragma once

#include "engine/Timeline.h"

namespace stepgame::slotFill {

/// The frames of a cup or a hot plate.
enum SlotFrame { idle = 1, busy, done };

/// The look swells and fades, and on the last of these frames sends its parent to `done`.
engine::Symbol slotDoneAnimation(const engine::Symbol& look, int frames);

}  // namespace stepgame::slotFill
