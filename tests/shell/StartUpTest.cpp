/*
 * Takes the start apart into its steps: the advertising identifier arrives, consent is settled,
 * the bar fills and the play page opens. A fake consent service and a scripted identifier hold the
 * game at each step until the test lets it go on. The callbacks kept by the fake are run by hand,
 * so a test can look at the state between any two steps.
 */
#include "ShellTest.h"
#include "halvane/Sdk.h"
#include "shell/BootUp.h"
#include "shell/Consent.h"

namespace shell {
namespace {

// Keeps the callbacks instead of calling them, so consent is settled only when a test runs
// handOver. A name without a stored number yields an empty optional, which stands for a question
// not yet answered.
struct FakeConsent : Consent {
    void init(const Setup& setup) override {
        descriptionArrives = setup.severStringLoaded;
        handOver = setup.allFormsClosedFun;
    }

    std::optional<int> number(const std::string& name) override { return values[name]; }
    void setNumber(const std::string& name, int value) override { values[name] = value; }
    // Copies the value at the moment of the report, so a change made too late would show.
    void makeCallbackToServer() override { reportedIba.push_back(values["int_iba"]); }

    std::map<std::string, std::optional<int>> values;
    std::vector<std::optional<int>> reportedIba;
    engine::Callback descriptionArrives;
    engine::Callback handOver;
};

class StartUp : public ShellTest {
protected:
    StartUp() {
        // Both services are in place before the start, when the game first needs them.
        engine::provide<Consent>(consent);
        player.platform().adId = &device;
    }

    void startAndIdentify(bool trackingLimited = false) {
        player.start();
        run([&] { device.answer({"device-7", trackingLimited}); });
        player.tick();
    }

    std::string percent() { return player.stage().child<engine::TextField>("root.Loader_txt").text(); }

    FakeConsent consent;
    support::ScriptedAdId device;
};

TEST_F(StartUp, NothingLoadsOrStartsUntilConsentIsSettled) {
    EXPECT_THROW(BootUp::instance(), std::logic_error);
    player.start();
    player.tick(10);
    // An empty callback shows that init has not been called yet.
    EXPECT_FALSE(consent.handOver.alive()) << "consent waits for the advertising identifier";

    run([&] { device.answer({"device-7", false}); });
    // However long the description takes, the loading sign stays: 300 ticks pass and nothing goes
    // on without it.
    player.tick(300);
    EXPECT_TRUE(player.shown("root.consentLoadingMc"));
    run(consent.descriptionArrives);
    EXPECT_FALSE(player.shown("root.consentLoadingMc"));
    EXPECT_FALSE(player.shown("root.loadbar"));
    EXPECT_FALSE(engine::existing<halvane::Sdk>());

    run(consent.handOver);
    player.tick();
    EXPECT_TRUE(player.shown("root.loadbar"));
    EXPECT_TRUE(engine::existing<halvane::Sdk>());
    EXPECT_EQ(BootUp::instance().advertiserId(), "device-7");
}

TEST_F(StartUp, BarTakesFourSecondsAndThePlayPageFollowsOneLater) {
    startAndIdentify();
    run(consent.handOver);
    // At 30 ticks a second four seconds are 120 ticks: 119 of them give 99%, and the next one
    // fills the bar.
    player.tick(119);
    EXPECT_EQ(percent(), "99%");
    player.tick();
    EXPECT_EQ(percent(), "100%");
    EXPECT_EQ(player.node("root.loadbar.bar").scaleX(), 1);
    // The pause is another second: after 29 ticks there is still no screen, and two ticks later
    // the play page is up.
    player.tick(29);
    EXPECT_EQ(screen(), "");
    player.tick(2);
    EXPECT_EQ(screen(), "play_page");
}

TEST_F(StartUp, AnEarlierAnswerSettlesAtOnceEvenIfItWasNo) {
    // A stored 0 is an answer and settles consent without handOver being run; only a missing value
    // leaves the question open.
    consent.values = {{"int_agree", 0}, {"int_coppa", 0}};
    startAndIdentify();
    EXPECT_TRUE(BootUp::instance().isInit());
    EXPECT_FALSE(BootUp::instance().isCoppa());
    EXPECT_TRUE(BootUp::instance().isCoppaEU()) << "an unset value counts as a child";
}

TEST_F(StartUp, LimitedTrackingOverridesTheAnswerBeforeItIsReported) {
    consent.values["int_iba"] = 1;
    startAndIdentify(true);
    run(consent.handOver);
    EXPECT_FALSE(BootUp::instance().isIBA());
    // The stored 1 has been replaced by 0 before the report is made, so the server never gets the
    // player's yes.
    EXPECT_THAT(consent.reportedIba, testing::ElementsAre(0));
}

TEST_F(StartUp, SettlingAgainFromThePlayPageTellsTheListenersAgain) {
    startAndIdentify();
    BootUp& gate = BootUp::instance();
    std::vector<std::pair<bool, bool>> initAndIba;
    gate.on(BootUp::CONSENT_ACQUIRE, gate, [&] { initAndIba.emplace_back(gate.isInit(), gate.isIBA()); });
    run(consent.handOver);
    player.waitForLabel("play_page");

    consent.values["int_iba"] = 0;
    run(consent.descriptionArrives);
    run(consent.handOver);
    // The first notice comes before the gate counts as settled, with the unset value read as true.
    // The second finds it settled already and carries the new refusal.
    EXPECT_THAT(initAndIba, testing::ElementsAre(std::pair(false, true), std::pair(true, false)));
}

TEST_F(StartUp, WaitsWithoutAnOverlayForAPlayerWhoLeftDuringTheBar) {
    startAndIdentify();
    run(consent.handOver);
    leaveApp();
    // Far longer than the 150 ticks of bar and pause, yet the play page does not open while the
    // player is away. It follows within 31 ticks of the return.
    player.tick(400);
    EXPECT_EQ(screen(), "");
    EXPECT_FALSE(resumeShown());
    returnToApp();
    player.tick(31);
    EXPECT_EQ(screen(), "play_page");
}

}  // namespace
}  // namespace shell
