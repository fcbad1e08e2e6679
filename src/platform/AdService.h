#pragma once

#include <functional>
#include <string>

namespace platform {

struct AdRequest {
    std::string maxContentRating;
    bool underAgeOfConsent = false;
    bool childDirected = false;

    bool operator==(const AdRequest&) const = default;
};

/// The first ad network. It answers a show with `Opened` and then `Closed`, or with `Error`.
class AdService {
public:
    enum class Notice { Loaded, Error, Opened, Closed, LeftApplication };
    using Listener = std::function<void(Notice, int errorCode)>;

    virtual ~AdService() = default;

    virtual void initialise(const std::string& applicationId) = 0;

    virtual bool offersInterstitials() = 0;
    virtual void makeInterstitial(const std::string& unit, Listener listener) = 0;
    /// False when the load cannot even be requested.
    virtual bool loadInterstitial(const AdRequest& request) = 0;
    virtual bool interstitialLoaded() = 0;
    virtual void showInterstitial() = 0;

    virtual void makeSmartBanner(const std::string& unit) = 0;
    /// False when there is no banner or it refuses.
    virtual bool showBanner(bool visible) = 0;
    virtual void destroyBanner() = 0;
};

}  // namespace platform
