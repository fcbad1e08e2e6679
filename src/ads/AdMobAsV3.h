#pragma once

#include "ads/Host.h"
#include "ads/LoadingOverlay.h"
#include "engine/Timers.h"
#include "platform/AdService.h"

namespace ads {

struct AdUnits {
    /// Empty for no banner.
    std::string bannerId;
    std::string interstitialId;
};

struct AdMobSettings {
    AdUnits android;
    AdUnits ios;
    /// Uses the network's sample units instead.
    bool testEnabled = false;
    bool preloadInterstital = true;
    std::string ios_app_id;
};

/// The game's policy for interstitials: none before consent, each behind a loading overlay, at most eight in
/// a run, and none just after the app has come back to the front.
class AdMobAsV3 final : public engine::Dispatcher {
public:
    // Every break ends with one of these two, possibly inside the call that asked for it.
    static constexpr std::string_view SCREEN_DISMISSED = "SCREEN_DISMISSED";
    static constexpr std::string_view FAILED_LOAD = "FAILED_LOAD";

    static constexpr std::string_view TIMER_ENDED = "TIMER_ENDED";
    static constexpr std::string_view SCREEN_PRESENTED = "SCREEN_PRESENTED";
    static constexpr std::string_view LEAVE_APPLICATION = "LEAVE_APPLICATION";
    static constexpr std::string_view DESTROY_BANNER = "DESTROY_BANNER";

    AdMobAsV3(ConsentGate& gate, AdMobSettings settings);

    bool isSupported() const { return service_ != nullptr; }
    // A break, behind the one overlay or the other. One that is asked for during another is ignored.
    void showInterstitialAd() { startBreak(Overlay::LoadingMc); }
    void showInterstitialAd3() { startBreak(Overlay::LoadingMc3); }

    /// Of the banner.
    void setVisibility(bool visible);
    void destroyAd();

private:
    enum class Phase { Idle, Waiting, Requested, Open };

    void initAdmob();
    void watchTheApp();
    platform::AdRequest buildAdRequest();
    void loadInterstitialAd();
    void preloadNext();
    void refuse(std::string_view reason);

    void startBreak(Overlay overlay);
    void progressing();
    void failedTick();
    void miss();
    void endBreak();
    void closeMcLoading();

    void hear(platform::AdService::Notice notice, int errorCode);
    void onScreenPresented();
    void onScreenDismissed();
    void onLeaveApplication();
    void onFailedReceiveAd(int errorCode);

    ConsentGate& gate_;
    AdMobSettings settings_;
    platform::AdService* service_;
    bool hasInterstitial_ = false;
    std::string _contentRating = "T";
    int interstialShowedUp = 0;

    bool showAds = true;
    bool deactivateMode = false;
    double timerLastActivate = 0;

    Phase phase_ = Phase::Idle;
    int _frameLoaded = 0;
    engine::TimerId openingDeadline_ = 0;
    engine::Weak<LoadingOverlay> loadingMc;
    engine::Weak<engine::Node> _transitionRec;
};

}  // namespace ads
