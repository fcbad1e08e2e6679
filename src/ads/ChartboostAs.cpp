/*
 * Starts the ad service with the credentials of the host platform and turns its notices into calls
 * on the game. Without consent for interest-based ads, or on another host, nothing starts and
 * INIT_READY does not come. A click mutes the game, and the sound returns with the app's
 * activation or the ad's closing, whichever is first.
 */
#include "ads/ChartboostAs.h"

#include <utility>

#include "engine/Runtime.h"

namespace ads {

using namespace engine;
using Service = platform::SecondAdService;

ChartboostAs::ChartboostAs(ConsentGate& gate, Credentials android, Credentials ios, Host& host)
    : gate_(gate), android_(std::move(android)), ios_(std::move(ios)), _mc(host) {
    gate_.whenSettled(*this, &ChartboostAs::initChartboost);
}

void ChartboostAs::initChartboost() {
    log(std::string("[Chartboost] consent acquired with IBA value : ") + (gate_.isIBA() ? "true" : "false"));
    Service* service = outside().secondAds;
    if (!gate_.isIBA() || !service || service->host() == Service::Host::Other) return;
    const auto& [appId, signature] = service->host() == Service::Host::Android ? android_ : ios_;
    service->start(appId, signature, onNextFrame<Service::Notice>(*this, &ChartboostAs::hear));
}

void ChartboostAs::hear(Service::Notice notice) {
    using enum Service::Notice;
    switch (notice) {
        case Initialised:
            return initChartboostListeners();
        case Cached:
            return log("[ChartBoost] Interstitial cached");
        case Clicked:
            return chartboostClickedBck();
        case FailedToLoad:
            return interstitialGone("failed");
        case Dismissed:
            return interstitialGone("dismissed");
        case Closed:
            return chartboostClosedBck();
    }
}

void ChartboostAs::chartboostClosedBck() {
    interstitialGone("closed");
    restoreSound();
}

void ChartboostAs::interstitialGone(const std::string& how) {
    log("[ChartBoost] " + how + " interstitial");
    _mc.clearChartBoostInterstitial();
}

void ChartboostAs::initChartboostListeners() {
    log("Chartboost initialized");
    // Set before the event, so that a listener of INIT_READY can already fetch the service.
    _chartBoost = outside().secondAds;
    dispatch(INIT_READY);
    _chartBoost->cacheInterstitial();
    _chartBoost->cacheAutomatically();
}

void ChartboostAs::chartboostClickedBck() {
    log("[ChartBoost] clicked interstitial");
    _mc.activateSound(false);
    chartboostMuteSound = true;
    stage().on(events::activate, *this, &ChartboostAs::restoreSound);
}

void ChartboostAs::restoreSound() {
    stage().off(events::activate, *this);
    // Both activation and closing lead here. The exchange lets only the first after a click turn
    // the sound on, and a close without a click leaves the sound alone.
    if (std::exchange(chartboostMuteSound, false)) _mc.activateSound(true);
}

}  // namespace ads
