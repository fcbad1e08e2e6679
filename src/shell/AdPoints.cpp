#include "shell/AdPoints.h"

#include "engine/Runtime.h"

namespace shell {

using namespace engine;

namespace {

constexpr std::string_view endings[] = {ads::AdMobAsV3::SCREEN_DISMISSED, ads::AdMobAsV3::FAILED_LOAD};

}  // namespace

void AdPoints::start(ads::ConsentGate& gate) {
    const platform::Settings& settings = outside().settings;
    adMob_.emplace(
        gate, ads::AdMobSettings{.android = {settings.androidBannerUnit, settings.androidInterstitialUnit},
                                 .ios = {"", settings.iosInterstitialUnit}});
    if (adMob().isSupported() && ads::runsOnIos()) {
        rateBox.emplace(ads::RateBoxSettings{.appId = ""}).enableInlineStoreView();
    } else if (adMob().isSupported()) {
        rateBox.emplace();
    }

    using Credentials = ads::ChartboostAs::Credentials;
    ads::Host& host = *this;
    chartboostCl.emplace(gate, Credentials{settings.chartboostAppId, settings.chartboostSignature},
                         Credentials{"_iosAppId", "_iosSignId"}, host);
    chartboostCl->on(ads::ChartboostAs::INIT_READY, *this, &AdPoints::chartboostReady);
}

void AdPoints::chartboostReady() {
    chartboostCl->off(ads::ChartboostAs::INIT_READY, *this);
    chartBoost = chartboostCl->getChartboostInstance();
}

void AdPoints::interstitial(ads::Overlay overlay, Callback then) {
    // The layer refuses a break in the background too, but its end would start the music behind the
    // resume overlay.
    if (!adMob().isSupported() || presence_.backgroundMode) return then();
    waiting_ = std::move(then);
    for (auto ending : endings) adMob().on(ending, *this, &AdPoints::interstitialEnded);
    sound_.activateSound(false);
    presence_.preloaderActive = true;
    overlay == ads::Overlay::LoadingMc ? adMob().showInterstitialAd() : adMob().showInterstitialAd3();
}

void AdPoints::stopWaiting() {
    if (!waiting_) return;
    waiting_.reset();
    for (auto ending : endings) adMob().off(ending, *this);
    sound_.activateSound(true);
    presence_.preloaderActive = false;
}

void AdPoints::interstitialEnded() {
    const Callback then = *waiting_;
    stopWaiting();
    then();
}

void AdPoints::reachedPlayPage() {
    if (!rateBox) return;
    if (rateBox->areRatingConditionsMet() && !rateBox->didRateCurrentVersion()) rateBox->showRatingDialog();
    rateBox->incrementEventCounter();
}

void AdPoints::askForRating() {
    if (rateBox) rateBox->showRatingDialog();
}

void AdPoints::reachedEndScreen() {
    if (!adMob().isSupported()) return;
    adMob().setVisibility(false);
    if (!chartBoost || !chartBoost->hasInterstitial()) return;
    presence_.chartBoostInterstitial = true;
    chartBoost->showInterstitial();
}

}  // namespace shell
