#pragma once

#include "platform/Settings.h"

namespace desktop {

/// The values of the KITCHEN_* settings that CMake was given.
platform::Settings buildSettings();

}  // namespace desktop
