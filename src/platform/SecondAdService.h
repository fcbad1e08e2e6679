#pragma once

#include <functional>
#include <string>

namespace platform {

/// The second ad network. The game uses only its default location.
class SecondAdService {
public:
    enum class Host { Android, Ios, Other };
    enum class Notice { Initialised, Cached, FailedToLoad, Clicked, Dismissed, Closed };
    using Listener = std::function<void(Notice)>;

    virtual ~SecondAdService() = default;

    virtual Host host() = 0;
    virtual void start(const std::string& appId, const std::string& signature, Listener listener) = 0;
    virtual void cacheInterstitial() = 0;
    virtual void cacheAutomatically() = 0;
    virtual bool hasInterstitial() = 0;
    virtual void showInterstitial() = 0;
};

}  // namespace platform
