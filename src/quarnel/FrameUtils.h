#pragma once

#include "engine/Clip.h"

namespace quarnel {

using HandlerAction = engine::Callback;

namespace FrameUtils {

/// Runs the action once, on the first tick that finds the clip at the label. It replaces an earlier action
/// that still waits for the same clip and label.
void frameHandler(engine::Clip& clip, std::string label, HandlerAction action);

}  // namespace FrameUtils

}  // namespace quarnel
