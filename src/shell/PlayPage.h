#pragma once

#include "engine/Timeline.h"

namespace shell {

/// The title with its Play button, the language box and the consent settings button.
void placePlayPage(engine::Timeline& root);

}  // namespace shell
