#pragma once

#include <string>

namespace platform {

/// What a build is told about the outside services. An address ends in "/", or is empty for none.
struct Settings {
    std::string applicationId;
    std::string consentUrl;
    std::string publisherUrl;
    std::string gameKey;
    std::string androidBannerUnit;
    std::string androidInterstitialUnit;
    std::string iosInterstitialUnit;
    std::string chartboostAppId;
    std::string chartboostSignature;
};

}  // namespace platform
