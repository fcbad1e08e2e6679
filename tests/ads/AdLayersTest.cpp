/*
 * Drives the advertising layers with scripted services in a headless game and checks what the
 * player and the callers notice. Consent comes from Gate, time from game.tick at 30 frames a
 * second, and the answers of a network from service.tell. The interstitial tests record the
 * layer's events in heard, and most of them empty it between two phases so that each expectation
 * covers one phase only. The later tests treat the second network, the rating prompt and the
 * advertising identifier in the same way.
 */
#include <gmock/gmock.h>

#include "ads/AdId.h"
#include "ads/AdMobAsV3.h"
#include "ads/ChartboostAs.h"
#include "ads/RateBoxExample.h"
#include "players/Player.h"
#include "support/ScriptedAds.h"

namespace ads {
namespace {

using namespace engine;
using testing::ElementsAre;
using Notice = platform::AdService::Notice;

// Serves as its own dispatcher, so a layer that listens to settlings() hears what settle() sends.
// The flags are public for a test to change between two requests.
struct Gate : ConsentGate, Dispatcher {
    Dispatcher& settlings() override { return *this; }
    bool isInit() const override { return settled; }
    bool isIBA() const override { return iba; }
    bool isCoppa() const override { return coppa; }
    bool isCoppaEU() const override { return coppaEu; }
    std::string getContentRating() const override { return rating; }

    void settle() {
        // The event goes out before settled turns true, so during the first settling a listener
        // still gets false from isInit().
        dispatch(CONSENT_ACQUIRE);
        settled = true;
    }

    bool settled = false, iba = true, coppa = true, coppaEu = true;
    std::string rating;
};

struct Interstitials : testing::Test, Tracked {
    Interstitials() {
        game.platform().ads = &service;
        // The layer is built here and not as a plain member, because the service has to be in the
        // platform first.
        layer.emplace(gate, AdMobSettings{.android = {"banner", "android-unit"}, .ios = {"", "ios-unit"}});
        for (const auto type :
             {layer->FAILED_LOAD, layer->TIMER_ENDED, layer->SCREEN_PRESENTED, layer->SCREEN_DISMISSED}) {
            layer->on(type, *this, [this](Event& event) { heard.emplace_back(event.type); });
        }
    }

    // The 300 frames are ten seconds, which takes the game past the seven seconds in which no ad
    // may show.
    void startLongAgo() {
        gate.settle();
        game.tick(300);
    }
    void askForBreak() { layer->showInterstitialAd(); }
    // Goes through one whole ad: it shows on frame 90 of the wait, and 45 frames after the closing
    // the cover has gone too, so the next break can begin on an empty stage.
    void watchOne() {
        askForBreak();
        game.tick(91);
        service.tell(Notice::Closed);
        game.tick(45);
    }

    support::ScriptedAds service;
    players::Player game;
    Gate gate;
    std::optional<AdMobAsV3> layer;
    std::vector<std::string> heard;
};

TEST_F(Interstitials, TheNetworkStartsOnceAndOnlyAfterConsent) {
    game.tick(300);
    EXPECT_EQ(service.starts, 0);
    gate.settle();
    // A second settling must not start the network again.
    gate.settle();
    EXPECT_EQ(service.starts, 1);
    EXPECT_EQ(service.unit, "android-unit");
    // The unit's identifier must not turn up in anything the game logs or reports.
    for (const auto& happening : game.happenings())
        EXPECT_THAT(happening.what, testing::Not(testing::HasSubstr("-unit")));
}

TEST_F(Interstitials, OneShowsOnTheNinetiethFrameAndTheCoverOutlastsIt) {
    startLongAgo();
    askForBreak();
    game.tick(45);
    askForBreak();
    // Frame 45 of 90 fills half the bar. Had the second request begun a new wait, the bar would
    // stand near its start.
    EXPECT_EQ(game.node("loadingAd.loadbar.bar").scaleX(), 0.5) << "a second break is ignored";
    // These 44 frames lead to frame 89, the last one without an ad.
    game.tick(44);
    EXPECT_EQ(service.shows, 0);
    game.tick();
    EXPECT_EQ(service.shows, 1);

    service.tell(Notice::Closed);
    game.tick();
    EXPECT_THAT(heard, ElementsAre("SCREEN_PRESENTED", "SCREEN_DISMISSED"));
    EXPECT_EQ(&game.stage().targetAt({640, 384}), &game.stage()) << "the cover takes no input";
    // The cover goes in two stages: first the loading overlay disappears behind transitionRec,
    // then transitionRec itself.
    game.tick(21);
    EXPECT_FALSE(game.shown("loadingAd"));
    EXPECT_TRUE(game.shown("transitionRec"));
    game.tick(21);
    EXPECT_TRUE(game.stage().children().empty());
}

TEST_F(Interstitials, NoneShowsWithinSevenSecondsOfAReturn) {
    startLongAgo();
    // The wait counts towards the seven seconds: 120 + 90 frames are exactly 210 and still too
    // early, while 121 + 90 are just enough. The expected shows are running totals.
    for (const auto& [framesBeforeBreak, shows] : {std::pair{120, 0}, {121, 1}}) {
        game.runtime().notify(events::activate);
        game.tick(framesBeforeBreak);
        askForBreak();
        game.tick(90);
        EXPECT_EQ(service.shows, shows);
    }
    // Both events belong to the first break. The second ad is still open and has added none.
    EXPECT_THAT(heard, ElementsAre("FAILED_LOAD", "TIMER_ENDED"));
}

TEST_F(Interstitials, ARunHasAtMostEight) {
    startLongAgo();
    for (int shown = 0; shown < 8; ++shown) watchOne();
    heard.clear();
    askForBreak();
    game.tick(120);
    EXPECT_EQ(service.shows, 8);
    // The first request comes with the consent and one more with each of the first seven ads;
    // after the eighth, nothing is requested that could no longer be shown.
    EXPECT_EQ(service.requests.size(), 8);
    EXPECT_THAT(heard, ElementsAre("FAILED_LOAD", "TIMER_ENDED"));
    EXPECT_FALSE(game.shown("loadingAd"));
    game.tick(15);
    EXPECT_EQ(game.count("log", "[AdMob] transitionRec doesnt exist"), 1) << "only the miss had no cover";
}

TEST_F(Interstitials, ALoadErrorEndsTheWaitAtOnceAndLeavesNoTickBehind) {
    startLongAgo();
    askForBreak();
    game.tick(30);
    service.tell(Notice::Error);
    game.tick();
    EXPECT_FALSE(game.shown("loadingAd"));
    game.tick(100);
    // TIMER_ENDED is missing because the error cut the wait short; the 100 frames would have
    // brought it if the wait had gone on.
    EXPECT_THAT(heard, ElementsAre("FAILED_LOAD"));
    askForBreak();
    game.tick(45);
    // A tick left over from the first wait would push this bar as well and take it beyond one
    // half.
    EXPECT_EQ(game.node("loadingAd.loadbar.bar").scaleX(), 0.5);
}

// The failure is reported once at consent. Later breaks still run their full 90 frames and then
// end as a miss, without a new request.
TEST_F(Interstitials, APreloadThatCannotBeRequestedIsNeverTriedAgain) {
    service.loads = false;
    startLongAgo();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("FAILED_LOAD"));
    for (int breaks = 0; breaks < 2; ++breaks) {
        askForBreak();
        game.tick(89);
        EXPECT_TRUE(heard.empty());
        game.tick();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("FAILED_LOAD", "TIMER_ENDED"));
    }
    EXPECT_EQ(service.requests.size(), 1);
}

// Frames in the background do not count, so 45 before and 45 after make up the 90. The wait then
// ends as a miss because the return was only 45 frames ago, less than the seven seconds required.
TEST_F(Interstitials, ATripToTheBackgroundHoldsTheBarAndEndsAsAMiss) {
    startLongAgo();
    askForBreak();
    game.tick(45);
    game.runtime().notify(events::deactivate);
    game.tick(500);
    EXPECT_EQ(game.node("loadingAd.loadbar.bar").scaleX(), 0.5);
    game.runtime().notify(events::activate);
    game.tick(45);
    EXPECT_THAT(heard, ElementsAre("FAILED_LOAD", "TIMER_ENDED"));
}

TEST_F(Interstitials, NoCallerWaitsForEver) {
    startLongAgo();
    // The ad is loaded but refuses to open, so the failure shows only at the end of the wait.
    service.opens = false;
    askForBreak();
    game.waitUntil("the overlay to go", [&] { return !game.shown("loadingAd"); });
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("FAILED_LOAD", "TIMER_ENDED"));

    service.offers = false;
    askForBreak();
    // Offers are restored so that the second failure can come only from being in the background.
    // No frame passes between the calls and the check: both breaks are answered within the call,
    // without an overlay.
    service.offers = true;
    game.runtime().notify(events::deactivate);
    askForBreak();
    EXPECT_THAT(heard, ElementsAre("FAILED_LOAD", "FAILED_LOAD"));
    EXPECT_FALSE(game.shown("loadingAd"));
}

TEST_F(Interstitials, AWaitThatCannotGoOnEndsAsAMiss) {
    askForBreak();
    game.tick(90);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("FAILED_LOAD", "TIMER_ENDED")) << "before consent";

    startLongAgo();
    askForBreak();
    game.tick(30);
    // The overlay is taken away in the middle of the wait. The next frame has to notice that and
    // report the miss, or the caller would get no answer.
    game.runtime().run([&] { game.node("loadingAd").remove(); });
    game.tick();
    EXPECT_THAT(heard, ElementsAre("FAILED_LOAD", "TIMER_ENDED"));
    EXPECT_EQ(game.count("log", "[AdMob] showLoadingCallBack error"), 2);
    game.tick(30);
    EXPECT_EQ(service.shows, 0);
}

// The first request is made at consent with the defaults of Gate, and each watched ad brings the
// next. A change made before watchOne therefore shows in the request that follows that ad. The
// second value follows coppaEu; the third is true only where coppa holds and coppaEu does not.
TEST_F(Interstitials, EachRequestIsTaggedByTheConsentOfItsMoment) {
    startLongAgo();
    gate.coppaEu = false;
    gate.rating = "G";
    watchOne();
    gate.coppa = false;
    gate.rating = "";
    watchOne();
    using Request = platform::AdRequest;
    EXPECT_THAT(service.requests, ElementsAre(Request{"T", true, false}, Request{"G", false, true},
                                              Request{"G", false, false}));
}

// The fixture is the wrapper's Host and records what it is asked to do. The wrapper is built
// before the constructor's body puts the service into the platform, so the service is there only
// from then on.
struct SecondNetwork : testing::Test, Host {
    SecondNetwork() { game.platform().secondAds = &service; }

    void activateSound(bool on) override { sound.push_back(on); }
    void clearChartBoostInterstitial() override { ++cleared; }
    void hear(platform::SecondAdService::Notice notice) {
        service.tell(notice);
        game.tick();
    }

    support::ScriptedSecondAds service;
    players::Player game;
    Gate gate;
    ChartboostAs wrapper{gate, {"id", "signature"}, {}, *this};
    std::vector<bool> sound;
    int cleared = 0;
};

// An empty service.tell means that the network was never started. The first settling decides for
// good: allowing interest-based ads at the second one changes nothing.
TEST_F(SecondNetwork, StartsNeitherBeforeConsentNorUnlessItsFirstSettlingAllowsInterestBasedAds) {
    game.tick(10);
    EXPECT_FALSE(service.tell);
    gate.iba = false;
    gate.settle();
    gate.iba = true;
    gate.settle();
    game.tick();
    EXPECT_FALSE(service.tell);
    EXPECT_EQ(wrapper.getChartboostInstance(), nullptr);
}

// Both the return to the game and the closing of the ad could switch the sound on again, and they
// may come in either order. Each order is played once and must give one off and one on; the host
// is told to clear once per round.
TEST_F(SecondNetwork, AfterAClickTheSoundComesBackExactlyOnce) {
    using enum platform::SecondAdService::Notice;
    gate.settle();
    game.tick();
    ASSERT_TRUE(wrapper.getChartboostInstance() && service.cached);

    hear(Clicked);
    game.runtime().notify(events::activate);
    hear(Closed);
    EXPECT_THAT(std::exchange(sound, {}), ElementsAre(false, true));

    hear(Clicked);
    hear(Closed);
    game.runtime().notify(events::activate);
    EXPECT_THAT(sound, ElementsAre(false, true));
    EXPECT_EQ(cleared, 2);
    for (const auto& happening : game.happenings())
        EXPECT_THAT(happening.what, testing::Not(testing::HasSubstr("signature")));
}

TEST(RatingPrompt, TellsTheServiceItsStoreAndAsksForTheReviewOfThePlatformFirst) {
    using Store = platform::RatingService::Store;
    using enum platform::RatingService::Implementation;
    for (const auto& [store, implementation] : {std::pair{Store::Amazon, Android},
                                                {Store::GooglePlay, Android},
                                                {Store::Other, Android},
                                                {Store::AppStore, Ios},
                                                {Store::Unknown, Ios}}) {
        // A new service and game for each store let the counters begin at zero.
        support::ScriptedRating service;
        service.store = store;
        players::Player game;
        game.platform().rating = &service;
        RateBoxExample prompt;
        EXPECT_EQ(service.setup.implementation, implementation);
        EXPECT_EQ(service.setup.texts.title, "RATE US");
        EXPECT_EQ(service.setup.conditions.launches, 2);

        game.runtime().notify(events::activate);
        prompt.showRatingDialog();
        // The same call first opens the dialog and, once the service offers a review inside the
        // app, asks for that instead.
        service.inAppReview = true;
        prompt.showRatingDialog();
        EXPECT_EQ(service.launches, 1);
        EXPECT_EQ(service.dialogs, 1);
        EXPECT_EQ(service.reviews, 1);
    }
}

// Three seconds are 90 frames: nothing is heard at 89, and frame 90 reports that there is no
// identifier. The later answer neither raises a second event nor changes the stored result.
TEST(AdvertisingIdentifier, TheGameGoesOnWithoutOneAfterThreeSeconds) {
    support::ScriptedAdId service;
    players::Player game;
    game.platform().adId = &service;
    int received = 0;
    EXPECT_THROW(AdId::instance(), std::logic_error);
    AdId::events().on(AdId::IDFA_RECEIVED, game.stage(), [&] { ++received; });
    AdId::init();
    AdId::init();
    EXPECT_EQ(service.requests, 1);
    game.tick(89);
    EXPECT_EQ(received, 0);
    game.tick();
    service.answer({"too late", true});
    game.tick();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(AdId::instance().id(), std::nullopt);
}

TEST(AdvertisingIdentifier, WithoutAServiceItIsKnownBeforeInitReturns) {
    players::Player game;
    int received = 0;
    AdId::events().on(AdId::IDFA_RECEIVED, game.stage(), [&] { ++received; });
    AdId::init();
    // No frame has passed, so the event must have come from within init; a listener added after
    // init would miss it.
    EXPECT_EQ(received, 1);
    EXPECT_EQ(AdId::instance().id(), std::nullopt);
    EXPECT_FALSE(AdId::instance().trackingEnabled());
}

}  // namespace
}  // namespace ads
