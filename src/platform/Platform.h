#pragma once

#include "platform/AdIdService.h"
#include "platform/AdService.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/NativeExtension.h"
#include "platform/RatingService.h"
#include "platform/SecondAdService.h"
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

    // Each of these is null where the device has no such service.
    AdService* ads = nullptr;
    SecondAdService* secondAds = nullptr;
    RatingService* rating = nullptr;
    AdIdService* adId = nullptr;
};

}  // namespace platform
