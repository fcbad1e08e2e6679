#pragma once

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/NativeExtension.h"
#include "platform/Settings.h"
#include "platform/Stores.h"
#include "platform/System.h"

namespace platform {

/// Everything outside the game. The services must outlive the game that is given them.
struct Platform {
    Http& http;
    Files& files;
    Stores& stores;
    Audio& audio;
    System& system;
    Device device;
    Settings settings;
    /// Empty where there are no native extensions.
    CreateExtensionContext createExtensionContext;
};

}  // namespace platform
