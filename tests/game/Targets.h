#pragma once

#include "Child.h"

namespace game {

/// Fails the test unless the gesture starts on something that takes it, is at least 96 by 96 and lies open.
void expectEasyToHit(const Gesture& gesture);

}  // namespace game
