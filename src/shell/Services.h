#pragma once

#include <optional>
#include <string>

#include "engine/Symbol.h"

// The shell's view of the outside services. Each class behaves as its service does where it is absent. The
// shell reaches it with `engine::instanceOf`, so a subclass offered with `engine::provide` takes its place.
namespace shell {

class AdvertisingId {
public:
    struct Answer {
        std::optional<std::string> id;
        bool trackingLimited = false;
    };

    virtual ~AdvertisingId() = default;

    virtual void request(engine::Handler<Answer> received) { received({}); }
};

/// The loading overlay that an interstitial comes behind.
enum class AdOverlay { First, Third };

class Ads : public engine::Dispatcher {
public:
    static constexpr std::string_view SCREEN_DISMISSED = "SCREEN_DISMISSED";
    static constexpr std::string_view FAILED_LOAD = "FAILED_LOAD";

    virtual bool isSupported() { return false; }
    /// Ends with one of the two events.
    virtual void showInterstitialAd(AdOverlay) { dispatch(FAILED_LOAD); }
    /// Of the ad banner.
    virtual void setVisibility(bool) {}
};

class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;

    virtual bool hasInterstitial() { return false; }
    virtual void showInterstitial() {}
};

class Rating {
public:
    virtual ~Rating() = default;

    virtual bool areRatingConditionsMet() { return false; }
    virtual bool didRateCurrentVersion() { return false; }
    virtual void showRatingDialog() {}
    virtual void incrementEventCounter() {}
};

}  // namespace shell
