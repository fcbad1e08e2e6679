#pragma once

#include "ads/AdMobAsV3.h"
#include "ads/ChartboostAs.h"
#include "ads/RateBoxExample.h"
#include "shell/Presence.h"
#include "shell/SoundControl.h"

namespace shell {

/// The moments at which the game asks for an interstitial or a rating.
class AdPoints final : public engine::Tracked, private ads::Host {
public:
    AdPoints(SoundControl& sound, Presence& presence) : sound_(sound), presence_(presence) {}

    /// Makes the ad layers, which wait at the gate for consent.
    void start(ads::ConsentGate& gate);
    ads::AdMobAsV3& adMob() { return adMob_.value(); }

    /// Silences the game for an interstitial. `then` runs when it is over, or at once where there is none.
    void interstitial(ads::Overlay overlay, engine::Callback then);
    /// Gives up waiting for the interstitial, without running its `then`.
    void stopWaiting();

    void reachedPlayPage();
    void askForRating();
    void reachedEndScreen();

private:
    void interstitialEnded();
    void chartboostReady();
    void activateSound(bool on) override { sound_.activateSound(on); }
    void clearChartBoostInterstitial() override { presence_.chartBoostInterstitial = false; }

    SoundControl& sound_;
    Presence& presence_;
    std::optional<engine::Callback> waiting_;
    std::optional<ads::AdMobAsV3> adMob_;
    /// Only where there are ads.
    std::optional<ads::RateBoxExample> rateBox;
    std::optional<ads::ChartboostAs> chartboostCl;
    platform::SecondAdService* chartBoost = nullptr;
};

}  // namespace shell
