#pragma once

#include <string>

#include "engine/Events.h"

namespace ads {

/// What the ad layers need to know of the player's consent.
class ConsentGate {
public:
    /// Raised on `settlings` each time consent is settled, the first time while `isInit` is still false.
    static constexpr std::string_view CONSENT_ACQUIRE = "CONSENT_ACQUIRE";

    virtual ~ConsentGate() = default;

    /// Calls `start` once: when consent is first settled, or at once if it has been.
    template <class Owner>
    void whenSettled(Owner& owner, void (Owner::*start)()) {
        if (isInit()) return (owner.*start)();
        settlings().on(CONSENT_ACQUIRE, owner, [this, &owner, start] {
            settlings().off(CONSENT_ACQUIRE, owner);
            (owner.*start)();
        });
    }

    virtual engine::Dispatcher& settlings() = 0;
    virtual bool isInit() const = 0;
    /// Whether interest-based ads are allowed.
    virtual bool isIBA() const = 0;
    virtual bool isCoppa() const = 0;
    virtual bool isCoppaEU() const = 0;
    virtual std::string getContentRating() const = 0;
};

/// What the second network's wrapper needs of the game around it.
class Host {
public:
    virtual ~Host() = default;

    virtual void activateSound(bool on) = 0;
    /// Its interstitial no longer excuses a trip to the background.
    virtual void clearChartBoostInterstitial() = 0;
};

bool runsOnIos();

}  // namespace ads
