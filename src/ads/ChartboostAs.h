#pragma once

#include "ads/Host.h"
#include "platform/SecondAdService.h"

namespace ads {

/// Starts the second network once consent allows interest-based ads, and keeps the game's sound in step
/// with its interstitials.
class ChartboostAs final : public engine::Dispatcher {
public:
    static constexpr std::string_view INIT_READY = "INIT_READY";

    struct Credentials {
        std::string appId;
        std::string signature;
    };

    ChartboostAs(ConsentGate& gate, Credentials android, Credentials ios, Host& host);

    /// Null before `INIT_READY`.
    platform::SecondAdService* getChartboostInstance() const { return _chartBoost; }

private:
    void initChartboost();
    void hear(platform::SecondAdService::Notice notice);
    void initChartboostListeners();
    void chartboostClickedBck();
    void chartboostClosedBck();
    void interstitialGone(const std::string& how);
    void restoreSound();

    ConsentGate& gate_;
    Credentials android_;
    Credentials ios_;
    Host& _mc;
    platform::SecondAdService* _chartBoost = nullptr;
    bool chartboostMuteSound = false;
};

}  // namespace ads
