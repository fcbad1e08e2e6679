/*
 * Carries requests and replies between app events, the service, the game list and the banner
 * strip. Construction asks for authentication, and its reply sets the master id, fills the strip's
 * next set and may bring a first game list. Each show starts from what is already held and may ask
 * for newer data. Authentication and list requests go out only if their gate lets them pass.
 */
#include "halvane/Sdk.h"

#include "engine/Runtime.h"
#include "halvane/HalVane.h"
#include "halvane/extension/Halvane.h"
#include "halvane/utils/Path.h"

namespace halvane {
namespace {

using namespace engine;

/// Ahead of the exit dialog, which must not see the key that closes the list.
constexpr int listenerPriority = 100;
constexpr double stripDelay = 100;

void reject(const std::string& reason) {
    log(reason);
}

void startExtension() {
    try {
        extension::Halvane::init();
    } catch (const std::exception&) {
        // Nothing else in the SDK depends on it.
    }
}

}  // namespace

Sdk::Sdk(const Setup& setup)
    : service_(setup.gameKey),
      moreGames_(setup.gameKey, {*this, &Sdk::openStorePage}),
      strip_(service_, setup.bannerVersion, setup.bannerAlign) {
    // Taken before any reply, so games that are already held make the list available at once.
    moreGamesEnable = moreGames_.count() > 0;
    authenticate();
    startExtension();
    moreGameListloaded.closeForPause();
    listenToApp();
}

void Sdk::listenToApp() {
    stage().on(events::networkChange, *this, [this] {
        authenticate();
        notice("[NTWORK EVENT]:");
    });
    stage().on(
        events::deactivate, *this, [this] { strip_.appDeactivatedNow = true; }, listenerPriority);
    stage().on(
        events::activate, *this, [this] { strip_.appDeactivatedNow = false; }, listenerPriority);
    stage().on(events::key, *this, &Sdk::closeListByKey, listenerPriority);
}

void Sdk::showMoreGames() {
    if (moreGameListloaded.pass()) service_.getMoreApps({*this, &Sdk::takeList});
    if (!moreGamesEnable) return;
    moreGames_.show();
    service_.reportListImpression(moreGamesAppList);
}

void Sdk::showStrip(Node& host, const construct::StripLayout& layout) {
    // hide makes the strip forget its host, so it has to come before prepare sets the new one. It
    // closes an open game list too.
    if (strip_.built()) hide();
    strip_.prepare(host, layout);
    delay(stripDelay, *this, [this] {
        // The build empties the waiting set, and the reply then supplies the next one. If the
        // build could not go ahead, the reply replaces the unused set.
        strip_.build();
        service_.getCampaign({*this, &Sdk::takeBannerSet});
    });
}

void Sdk::hide() {
    moreGames_.hide();
    strip_.hide();
}

void Sdk::authenticate() {
    if (getAuthLoaded.pass()) service_.getAuth({*this, &Sdk::takeAuthentication});
}

void Sdk::takeAuthentication(const std::string& reply) {
    // Network changes can start further requests, and a reply that finds the gate already answered
    // is ignored.
    if (getAuthLoaded.answered()) return;
    getAuthLoaded.markAnswered();
    notice(" [++++++++ANSWER  FROM  SERVER]:getAuth: ");

    const std::optional<Authentication> auth = readAuthentication(reply);
    // Comes before setNext, whose thumbnails copy the identity when they are made. A readable
    // reply sets the id even if it reports no success.
    if (auth) service_.setMasterId(auth->master_id);
    if (!auth || !auth->success) return reject("Cant't load the HalVane API. Put a correct game key.");

    strip_.loadBackgrounds(*auth);
    if (auth->banners) strip_.setNext(*auth->banners);
    if (auth->moreapps) takeFirstList(*auth->moreapps);
    // Zero leaves the present value, which at first is the one from Setup.
    if (auth->banner_version != 0) strip_.bannerVersion = auth->banner_version;
    if (auth->banner_align != 0) strip_.bannerAlign = auth->banner_align;
}

// An empty list switches the feature off and closes the screen. The old campaign keys can stay,
// since showMoreGames then returns before it reports them.
void Sdk::takeFirstList(const GameList& list) {
    moreGameListloaded.markAnswered();
    moreGames_.newGamesListFromServer(list.games);
    moreGamesEnable = !list.games.empty();
    if (moreGamesEnable) {
        moreGamesAppList = list.keysAsSent;
    } else {
        moreGames_.hide();
    }
}

void Sdk::takeList(const std::string& reply) {
    moreGameListloaded.markAnswered();
    const std::optional<GameList> list = readGameList(reply);
    if (!list) return reject("HalVane.getMoreApps: " + reply);
    moreGamesAppList = list->keysAsSent;
    moreGames_.newGamesListFromServer(list->games);
}

void Sdk::takeBannerSet(const std::string& reply) {
    const std::optional<BannerSet> set = readBannerSet(reply);
    if (!set) return reject("HalVane.getCampaign: " + reply);
    strip_.setNext(*set);
}

void Sdk::openStorePage(const GameInfo& game) {
    // The event silences the game until the player is back, so it is raised only if the player will leave.
    if (!utils::isStoreLink(game.market_url)) return;
    HalVane::DISPACHER().dispatch(HalVane::MOREAPPS_CLICKED);
    outside().system.openUrl(game.market_url);
    service_.reportListClick(game.campaign);
}

// Back loses its default action whether or not the list is open, but the event is stopped only
// when hide has closed something.
void Sdk::closeListByKey(Event& event) {
    if (event.key != Key::Back && event.key != Key::Menu) return;
    if (event.key == Key::Back) event.preventDefault();
    if (moreGames_.hide()) event.stop();
}

void Sdk::notice(std::string text) {
    log("[HALVANE] " + text);
    // Stored before the dispatch, so that listeners find the new text.
    testEventText = std::move(text);
    HalVane::DISPACHER().dispatch(HalVane::EXTERNAL_LOG);
}

}  // namespace halvane
