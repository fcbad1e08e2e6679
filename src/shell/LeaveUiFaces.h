#pragma once

#include "engine/Symbol.h"

namespace shell {

// Both are 1269 x 765 and have no words. The table that fills their lower part is for the publisher's strip.

/// An open door, `leaveui_yes`, or more cake, `leaveui_no`.
engine::Symbol leaveFace();
/// The cook has dozed off beside a play button.
engine::Symbol resumeFace();

}  // namespace shell
