#pragma once

#include "platform/AdIdService.h"
#include "platform/AdService.h"
#include "platform/SecondAdService.h"

// Our own stand-ins for the ad networks. They always have an ad, and they talk to nobody.
namespace desktop {

class StandInAds final : public platform::AdService {
public:
    void initialise(const std::string&) override {}

    bool offersInterstitials() override { return true; }
    void makeInterstitial(const std::string&, Listener listener) override { tell_ = std::move(listener); }
    bool loadInterstitial(const platform::AdRequest&) override;
    bool interstitialLoaded() override { return loaded_; }
    void showInterstitial() override;

    // The game never loads a banner, so there is nothing to show of one.
    void makeSmartBanner(const std::string&) override { hasBanner_ = true; }
    bool showBanner(bool) override { return hasBanner_; }
    void destroyBanner() override { hasBanner_ = false; }

private:
    Listener tell_;
    bool loaded_ = false;
    bool hasBanner_ = false;
};

class StandInSecondAds final : public platform::SecondAdService {
public:
    Host host() override { return Host::Android; }
    void start(const std::string&, const std::string&, Listener listener) override;
    void cacheInterstitial() override;
    void cacheAutomatically() override { cachesAutomatically_ = true; }
    bool hasInterstitial() override { return cached_; }
    void showInterstitial() override;

private:
    void closed();

    Listener tell_;
    bool cached_ = false;
    bool cachesAutomatically_ = false;
};

/// A random identifier, made once and stored.
class StandInAdId final : public platform::AdIdService {
public:
    void request(std::function<void(platform::AdIdentity)> done) override;
};

}  // namespace desktop
