/*
 * Runs interstitial breaks as a small state machine. A break waits behind an overlay while a frame
 * counter fills the bar, then asks the service for the ad; a notice from the service or a deadline
 * ends it. Set-up hangs on consent, so a break begun earlier runs its wait and then ends as a
 * miss. The app's lifecycle events keep the flags that decide whether an ad may load or show.
 */
#include "ads/AdMobAsV3.h"

#include <utility>

#include "engine/Runtime.h"

namespace ads {

using namespace engine;
using Notice = platform::AdService::Notice;

namespace {

constexpr int framesToWait = 3 * frameRate;
constexpr double ACTIVATE_TIME_DELAY = 7000;
constexpr int interstialShowedUpMax = 8;
/// In milliseconds.
constexpr double _transitionStartDelay = 600;
/// In seconds.
constexpr double _transitionDelay = 0.1;
/// A service that never answers a show must not keep the child behind the overlay for ever.
constexpr double openingPatienceMs = 5000;

const AdUnits sampleUnits{"0000000000000000/9999999901", "0000000000000000/9999999902"};

void note(std::string_view line) {
    log("[AdMob] " + std::string(line));
}

/// After a pause.
void fadeAway(
    Node& node, const std::function<void()>& then = [] {}) {
    // `then` is captured by value, because the parameter may refer to a temporary, such as the
    // default, that is gone when the timer fires.
    delay(_transitionStartDelay, node, [&node, then] {
        tween(node, _transitionDelay, {.alpha = 0}, Ease::Linear).then(node, [&node, then] {
            node.remove();
            then();
        });
    });
}

void uncover(const Weak<Node>& cover) {
    if (cover) return fadeAway(*cover);
    // Without a cover it takes as long as a fade would, 600 + 1000 * 0.1 = 700 ms, and then only
    // logs.
    delay(_transitionStartDelay + 1000 * _transitionDelay, stage(),
          [] { note("transitionRec doesnt exist"); });
}

}  // namespace

AdMobAsV3::AdMobAsV3(ConsentGate& gate, AdMobSettings settings)
    : gate_(gate), settings_(std::move(settings)), service_(outside().ads) {
    if (service_) {
        // If consent is already settled this runs `initAdmob` inside the constructor, which works
        // because every member has its value by now.
        gate_.whenSettled(*this, &AdMobAsV3::initAdmob);
    } else {
        note("AdMob is not supported on this platform.");
    }
}

void AdMobAsV3::initAdmob() {
    const AdUnits& units = settings_.testEnabled ? sampleUnits
                           : runsOnIos()         ? settings_.ios
                                                 : settings_.android;
    note("Init AdMob...");
    service_->initialise(settings_.ios_app_id);
    hasInterstitial_ = service_->offersInterstitials();
    if (hasInterstitial_)
        service_->makeInterstitial(units.interstitialId, onNextFrame<Notice, int>(*this, &AdMobAsV3::hear));
    if (hasInterstitial_ && settings_.preloadInterstital) {
        note("preloading interstitial");
        loadInterstitialAd();
    }
    if (!units.bannerId.empty()) service_->makeSmartBanner(units.bannerId);
    watchTheApp();
}

// Deactivation stops loading and showing and also freezes the frame counter of a waiting break;
// exiting stops only the ads. Activation lifts both and restarts the quiet time that `progressing`
// checks.
void AdMobAsV3::watchTheApp() {
    stage().on(events::deactivate, *this, [this] {
        note("onDeactivate AdMob");
        showAds = false;
        deactivateMode = true;
    });
    stage().on(events::exiting, *this, [this] {
        note("onExiting AdMob");
        showAds = false;
    });
    stage().on(events::activate, *this, [this] {
        note("onActivate AdMob");
        timerLastActivate = now();
        showAds = true;
        deactivateMode = false;
    });
}

platform::AdRequest AdMobAsV3::buildAdRequest() {
    // An empty rating keeps the last one known, which is "T" at the start.
    if (std::string rating = gate_.getContentRating(); !rating.empty()) _contentRating = std::move(rating);
    note("Content Rating : " + _contentRating);
    const bool underAge = gate_.isCoppaEU();
    // At most one of the two flags is set: when both rules apply, the EU one wins.
    const bool childDirected = !underAge && gate_.isCoppa();
    note(underAge ? "COPPA EU served" : childDirected ? "COPPA served" : "IBA served");
    return {_contentRating, underAge, childDirected};
}

void AdMobAsV3::loadInterstitialAd() {
    // Ads being off ends this without an event, while the refusals below dispatch FAILED_LOAD even
    // for a mere preload.
    if (!showAds) return;
    if (!service_->offersInterstitials()) return refuse("Interstitials Ad not supported");
    // The count rises when a show is requested, not when an ad opens.
    if (interstialShowedUp >= interstialShowedUpMax) return refuse("reached Maximum Interstitial Limit");
    if (!service_->loadInterstitial(buildAdRequest())) dispatch(FAILED_LOAD);
}

void AdMobAsV3::preloadNext() {
    if (!settings_.preloadInterstital) return;
    note("preloading next interstitial");
    loadInterstitialAd();
}

void AdMobAsV3::refuse(std::string_view reason) {
    note(reason);
    dispatch(FAILED_LOAD);
}

// Only Idle lets a break begin. A refusal sends FAILED_LOAD inside this call and leaves the phase
// alone. Otherwise the banner goes first, the counter restarts at zero and `progressing` runs on
// every frame until the break is decided.
void AdMobAsV3::startBreak(Overlay overlay) {
    if (phase_ != Phase::Idle) return;
    if (!showAds) return dispatch(FAILED_LOAD);
    if (!service_ || !service_->offersInterstitials()) return refuse("Interstitials not supported");
    note("pending interstitial showed!");
    destroyAd();
    phase_ = Phase::Waiting;
    _frameLoaded = 0;
    loadingMc = &stage().emplace<LoadingOverlay>(overlay);
    stage().on(events::frame, *this, &AdMobAsV3::progressing);
}

void AdMobAsV3::progressing() {
    if (!loadingMc) return failedTick();
    // Frames in the background do not count, so the wait goes on from where it stopped.
    if (!deactivateMode) ++_frameLoaded;
    loadingMc->showProgress(static_cast<double>(_frameLoaded) / framesToWait);
    if (_frameLoaded < framesToWait) return;

    // Before consent there is no interstitial to ask about.
    if (!hasInterstitial_) return failedTick();
    const bool quietTimeOver = now() - timerLastActivate > ACTIVATE_TIME_DELAY + 0.001;
    // All of this is judged once, on the frame that fills the bar; an ad that finishes loading
    // later does not rescue the break.
    if (!service_->interstitialLoaded() || !showAds || !quietTimeOver) return miss();
    stage().off(events::frame, *this);
    phase_ = Phase::Requested;
    // Armed before the show is requested. Opened, Closed and Error cancel it through `endBreak`;
    // if none of them comes in five seconds, `miss` ends the break.
    openingDeadline_ = delay(openingPatienceMs, *this, &AdMobAsV3::miss);
    service_->showInterstitial();
    ++interstialShowedUp;
}

void AdMobAsV3::failedTick() {
    note("showLoadingCallBack error");
    miss();
}

// The phase is Idle and the overlay let go before the events are sent, so a listener can ask for
// another break at once. TIMER_ENDED follows FAILED_LOAD only here, not after an error notice.
void AdMobAsV3::miss() {
    endBreak();
    closeMcLoading();
    refuse("interstitial not ready or loadinterstitial was set autodisplay to true");
    dispatch(TIMER_ENDED);
}

void AdMobAsV3::endBreak() {
    phase_ = Phase::Idle;
    stage().off(events::frame, *this);
    cancel(openingDeadline_);
}

/// The overlay fades first, and then the black cover over it.
void AdMobAsV3::closeMcLoading() {
    // Both members are emptied before the fades begin, so a new break can put its own overlay
    // there while the old one is still fading.
    const auto overlay = std::exchange(loadingMc, {});
    const auto cover = std::exchange(_transitionRec, {});
    if (!overlay) return uncover(cover);
    fadeAway(*overlay, [cover] { uncover(cover); });
}

void AdMobAsV3::hear(Notice notice, int errorCode) {
    switch (notice) {
        case Notice::Loaded:
            return note("Interstitial Received");
        case Notice::Error:
            return onFailedReceiveAd(errorCode);
        case Notice::Opened:
            return onScreenPresented();
        case Notice::Closed:
            return onScreenDismissed();
        case Notice::LeftApplication:
            return onLeaveApplication();
    }
}

void AdMobAsV3::onScreenPresented() {
    note("Interstitial Opened");
    endBreak();
    // Must come after `endBreak`, which sets Idle; in the other order a second break could start
    // while the ad is open.
    phase_ = Phase::Open;
    dispatch(SCREEN_PRESENTED);
    if (loadingMc) loadingMc->hideBarAndTexts();
    // A repeated Opened keeps the cover that is already there.
    if (_transitionRec) return;
    _transitionRec = &stage().add(sheet(stageRect, 0x000000).create());
    _transitionRec->name = "transitionRec";
    _transitionRec->ignorePointer();
    _transitionRec->setTier(Tier::Dialog);
}

void AdMobAsV3::onScreenDismissed() {
    note("Interstitial Closed.");
    endBreak();
    if (loadingMc) loadingMc->ignorePointer();
    closeMcLoading();
    dispatch(SCREEN_DISMISSED);
    // The close can come before the notice that the app is in front again.
    if (settings_.preloadInterstital) showAds = true;
    preloadNext();
}

void AdMobAsV3::onLeaveApplication() {
    // Leaving does not end the break: the phase stays as it is until a notice such as Closed
    // arrives.
    note("Leave Application.");
    dispatch(LEAVE_APPLICATION);
    preloadNext();
}

// The notice does not say which request failed, so a failed load also ends a break that is still
// waiting. The overlay is removed at once, without the fade.
void AdMobAsV3::onFailedReceiveAd(int errorCode) {
    endBreak();
    if (const auto overlay = std::exchange(loadingMc, {})) overlay->remove();
    refuse("ERROR receiving Interstitial Ad, error code: '" + std::to_string(errorCode) + "'");
}

void AdMobAsV3::setVisibility(bool visible) {
    note("Toggle visibility.");
    if (!service_ || !service_->showBanner(visible))
        note("cant change visibility - do you have an ad loaded?");
}

void AdMobAsV3::destroyAd() {
    note("Destroying ad.**");
    if (service_) service_->destroyBanner();
    // Sent even when there is no service or banner, so it does not prove that a banner was
    // showing.
    dispatch(DESTROY_BANNER);
    note("->ad destroyed");
}

}  // namespace ads
