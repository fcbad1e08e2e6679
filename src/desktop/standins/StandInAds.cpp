/*
 * Imitates two ad networks and an identifier service inside the game. Loading succeeds
 * immediately, and its notice reaches the listener before the call returns; showing puts a card on
 * the stage, whose choices send the later notices. The listener must be set first, by
 * makeInterstitial or start, since calling an empty tell_ throws.
 */
#include "desktop/standins/StandInAds.h"

#include "desktop/standins/StandInScreen.h"
#include "engine/Runtime.h"
#include "props/Palette.h"

namespace desktop {
namespace {

void showCard(const std::string& network, engine::Color color, std::function<void()> closed,
              std::function<void()> clicked) {
    engine::stage().emplace<StandInScreen>(
        standInAd(network, color),
        std::vector<StandInScreen::Choice>{{"standin_close", std::move(closed)},
                                           {"standin_picture", std::move(clicked), false}});
}

std::string randomIdentifier() {
    std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        // A random value of 0.65 gives 10.4, cut to 10, the digit a. The fixed 4 and 8 give the
        // result the form of a version 4 UUID.
        if (digit == 'x') digit = "0123456789abcdef"[static_cast<int>(engine::random() * 16)];
    }
    return id;
}

}  // namespace

bool StandInAds::loadInterstitial(const platform::AdRequest&) {
    // Set before the notice, so a listener that asks interstitialLoaded already gets true.
    loaded_ = true;
    tell_(Notice::Loaded, 0);
    return true;
}

void StandInAds::showInterstitial() {
    loaded_ = false;
    tell_(Notice::Opened, 0);
    showCard(
        "first network", props::palette::blue, [this] { tell_(Notice::Closed, 0); },
        [this] { tell_(Notice::LeftApplication, 0); });
}

void StandInSecondAds::start(const std::string&, const std::string&, Listener listener) {
    tell_ = std::move(listener);
    tell_(Notice::Initialised);
}

void StandInSecondAds::cacheInterstitial() {
    cached_ = true;
    tell_(Notice::Cached);
}

void StandInSecondAds::showInterstitial() {
    cached_ = false;
    showCard(
        "second network", props::palette::green, [this] { closed(); }, [this] { tell_(Notice::Clicked); });
}

void StandInSecondAds::closed() {
    tell_(Notice::Dismissed);
    tell_(Notice::Closed);
    // Comes last, so the listener hears of the closing before the next Cached. cacheAutomatically
    // only sets the flag; the first ad needs a call of cacheInterstitial.
    if (cachesAutomatically_) cacheInterstitial();
}

void StandInAdId::request(std::function<void(platform::AdIdentity)> done) {
    platform::Stores& stores = engine::outside().stores;
    if (!stores.get("standin_identifier", "id")) stores.set("standin_identifier", "id", randomIdentifier());
    done({stores.get("standin_identifier", "id")});
}

}  // namespace desktop
