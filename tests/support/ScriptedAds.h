/*
 * Stands in for two ad services, an ad identity service and a rating service without reaching
 * anything outside. Calls from the game are noted in public counters and fields, while other
 * public fields, set by the test beforehand, decide the answers. Callbacks handed in are kept, so
 * the test can fire them later.
 */
#pragma once

#include <vector>

#include "platform/Platform.h"

// The outside services as a test wants them: they take notes, and say only what the test has them say.
namespace support {

struct ScriptedAds final : platform::AdService {
    void initialise(const std::string&) override { ++starts; }
    bool offersInterstitials() override { return offers; }
    void makeInterstitial(const std::string& id, Listener notices) override {
        unit = id;
        listener = std::move(notices);
    }
    bool loadInterstitial(const platform::AdRequest& request) override {
        requests.push_back(request);
        return loaded = loads;
    }
    bool interstitialLoaded() override { return loaded; }
    void showInterstitial() override {
        ++shows;
        // The flag falls before the notice goes out, so a listener that asks from inside it finds
        // the ad used up.
        loaded = false;
        if (opens) tell(Notice::Opened);
    }
    void makeSmartBanner(const std::string&) override {}
    bool showBanner(bool visible) override {
        bannerShown = visible;
        return true;
    }
    void destroyBanner() override {}

    // Needs makeInterstitial() first, since that sets the listener.
    void tell(Notice notice) { listener(notice, 3); }

    bool offers = true, loads = true, opens = true;
    bool loaded = false, bannerShown = true;
    int starts = 0, shows = 0;
    std::string unit;
    std::vector<platform::AdRequest> requests;
    Listener listener;
};

struct ScriptedSecondAds final : platform::SecondAdService {
    Host host() override { return Host::Android; }
    void start(const std::string&, const std::string&, Listener notices) override {
        tell = std::move(notices);
        // The notice comes before start() returns, so the caller must be ready for it by then.
        tell(Notice::Initialised);
    }
    void cacheInterstitial() override { cached = true; }
    void cacheAutomatically() override {}
    bool hasInterstitial() override { return cached; }
    void showInterstitial() override { ++shows; }

    bool cached = false;
    int shows = 0;
    Listener tell;
};

struct ScriptedAdId final : platform::AdIdService {
    void request(std::function<void(platform::AdIdentity)> done) override {
        ++requests;
        // Nothing is answered here: the test calls `answer` itself. A second request replaces the
        // first one's callback.
        answer = std::move(done);
    }

    std::function<void(platform::AdIdentity)> answer;
    int requests = 0;
};

struct ScriptedRating final : platform::RatingService {
    Store installingStore() override { return store; }
    void setUp(Setup given) override { setup = std::move(given); }
    void reportLaunch() override { ++launches; }
    void reportSignificantEvent() override { ++events; }
    bool conditionsMet() override { return met; }
    bool requestInAppReview() override {
        // Adds 1 for a granted review and 0 for a refused one.
        reviews += inAppReview;
        return inAppReview;
    }
    void showDialog() override { ++dialogs; }

    Store store = Store::GooglePlay;
    bool met = false, inAppReview = false;
    int launches = 0, events = 0, reviews = 0, dialogs = 0;
    Setup setup{};
};

}  // namespace support
