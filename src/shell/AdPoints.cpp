#include "shell/AdPoints.h"

#include "engine/Runtime.h"

namespace shell {

using namespace engine;

namespace {

constexpr std::string_view endings[] = {Ads::SCREEN_DISMISSED, Ads::FAILED_LOAD};

Ads& adMob() {
    return instanceOf<Ads>();
}

}  // namespace

void AdPoints::interstitial(AdOverlay overlay, Callback then) {
    // A request made in the background is never answered, and the game would wait for ever.
    if (!adMob().isSupported() || presence_.backgroundMode) return then();
    waiting_ = std::move(then);
    for (auto ending : endings) adMob().on(ending, *this, &AdPoints::interstitialEnded);
    sound_.activateSound(false);
    presence_.preloaderActive = true;
    adMob().showInterstitialAd(overlay);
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
    if (!adMob().isSupported()) return;
    Rating& rateBox = instanceOf<Rating>();
    if (rateBox.areRatingConditionsMet() && !rateBox.didRateCurrentVersion()) rateBox.showRatingDialog();
    rateBox.incrementEventCounter();
}

void AdPoints::askForRating() {
    if (adMob().isSupported()) instanceOf<Rating>().showRatingDialog();
}

void AdPoints::reachedEndScreen() {
    if (!adMob().isSupported()) return;
    adMob().setVisibility(false);
    SecondAdNetwork& chartBoost = instanceOf<SecondAdNetwork>();
    if (!chartBoost.hasInterstitial()) return;
    presence_.chartBoostInterstitial = true;
    chartBoost.showInterstitial();
}

}  // namespace shell
