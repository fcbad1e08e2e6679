#pragma once

#include "desktop/DiskFiles.h"
#include "desktop/JsonStores.h"
#include "desktop/QtHttp.h"
#include "desktop/standins/StandInAds.h"
#include "desktop/standins/StandInRating.h"
#include "platform/Platform.h"

namespace desktop {

struct ServiceOptions {
    std::filesystem::path dataDir;
    /// These replace the build's hosts unless they are empty.
    std::string consentUrl;
    std::string publisherUrl;
    bool demoAds = false;
};

/// The platform that the game gets with and without a window.
class Services {
public:
    Services(const ServiceOptions& options, platform::Audio& audio, platform::System& system,
             platform::Device device);

    platform::Platform& platform() { return platform_; }
    bool awaitsReplies() const { return http_.busy(); }

private:
    DiskFiles files_;
    JsonStores stores_{files_};
    QtHttp http_;
    StandInAds ads_;
    StandInSecondAds secondAds_;
    StandInRating rating_;
    StandInAdId adId_;
    platform::Platform platform_;
};

}  // namespace desktop
