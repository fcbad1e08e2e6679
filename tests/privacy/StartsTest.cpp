/*
 * Starts the whole game again and again against a local server that answers, fails, hangs or
 * cannot be reached, and checks what is settled, stored and reported. The starts of one test share
 * a data folder, so what one start has saved is what the next one finds, and their order matters.
 * The page consent.php serves two purposes: a request with application_id fetches the description
 * of the popups, and one without it is a report of the answers, which is what reports() keeps. A
 * start that gets no usable description falls back on defaults, and the tests recognise that by a
 * log line.
 */
#include <csignal>

#include "ServedTest.h"

namespace privacy {
namespace {

using testing::IsSupersetOf;
using testing::Pair;

constexpr std::string_view defaultsApplied = "[PrivacyPolicy] loadDefaultGlobVar()";

class Starts : public ServedTest {
protected:
    // Returns right after the choice, while its report may still be on the way; a test that needs
    // the report delivered calls awaitReported() before it starts the game again. Button b1 of
    // this page is stored as int_age 18.
    void answerAsAdult(std::string_view choice) {
        start();
        awaitPopup();
        game->tapElement("agebtns20_age.mc.b1");
        game->tapElement("btn_next");
        game->answerGate(true);
        game->tapElement(choice);
    }

    // The condition is checked before any frame runs, so after a second choice this waits only
    // because that choice has moved int_callback away from 0.
    void awaitReported() {
        await("the report's reply", [&] { return game->value("int_callback") == "0"; });
    }

    // Works only from the play page, hence the wait for its label. The last two taps lead through
    // the first popup to the page with scroll_year.
    void openChoicesFromTheGear() {
        game->waitForLabel("play_page");
        game->tap("root.settings_mc.settings.btnConfig");
        game->tap("root.settings_mc.settings.menu.btnCns.btnMainConsent");
        game->tapElement("pic_empty");
        game->tapElement("btn_next");
    }
};

TEST_F(Starts, AFirstStartWaitsForTheAnswersAndReportsThem) {
    start();
    awaitPopup();
    EXPECT_EQ(server.requests("consent.php").at(0).target,
              "/consent.php?&application_id=" + game->platform().settings.applicationId + "&os=LNX");
    EXPECT_FALSE(game->shown("root.consentLoadingMc"));
    // No age is chosen yet, so btn_next must not get any further. The 400 frames go well beyond
    // the 150 that a silent server is given, which shows that an open popup holds the start until
    // it is answered.
    game->tapElement("btn_next");
    game->tick(400);
    EXPECT_FALSE(settled());

    // Button b15 stands for age 4, as the report below confirms. A child gets neither the gate nor
    // the accept and decline buttons, only btn_play, and ends up without interest-based ads.
    game->tapElement("agebtns20_age.mc.b15");
    game->tapElement("btn_next");
    game->tapElement("btn_play");
    EXPECT_TRUE(settled());
    EXPECT_FALSE(interestBasedAds());
    EXPECT_TRUE(shell::BootUp::instance().isCoppa());
    EXPECT_EQ(shell::BootUp::instance().getContentRating(), "G");
    awaitReported();
    ASSERT_EQ(reports().size(), 1);
    EXPECT_THAT(reports()[0].parameters, IsSupersetOf({Pair("int_age", "4"), Pair("int_iba", "0")}));
    game->waitUntilPressable("root.title_mc.btnPlay");
    EXPECT_EQ(game->logged("\t!!!"), 0) << "the sample description is sound";
}

TEST_F(Starts, AnAnsweredStartAsksNothingButRepeatsAFailedReport) {
    start();
    awaitPopup();
    // The failure may be set only once the popup is up, because the description comes from the
    // same page as the reply to the report.
    server.fail("consent.php");
    game->tapElement("agebtns20_age.mc.b1");
    game->tapElement("btn_next");
    game->answerGate(true);
    game->tapElement("btn_accept");
    await("the report", [&] { return reports().size() == 1; });

    server.answer("consent.php", {"OK"});
    start();
    game->tick();
    EXPECT_TRUE(settled());
    EXPECT_TRUE(interestBasedAds());
    awaitReported();

    start();
    // Each start fetches the policy page once, so the third request shows that the third start has
    // reached the network. The short wait after it gives an unwanted report time to arrive.
    await("the policy", [&] { return server.requests("privacypolicy-apps.html").size() == 3; });
    game->waitRealTime(100);
    EXPECT_EQ(reports().size(), 2);
    // One description and two reports: after an accepted choice the later starts do not ask for
    // the description again.
    EXPECT_EQ(server.requests("consent.php").size(), 3);
}

TEST_F(Starts, ADeclinedStartReadsTheDescriptionAndShowsNoPopup) {
    answerAsAdult("btn_decline");
    awaitReported();
    start();
    game->tick();
    EXPECT_TRUE(settled());
    // Unlike an accepted start, a declined one still loads the description, but it must not open a
    // popup with it.
    await("the description", [&] { return CtrlEU::INS().hasPopups(); });
    EXPECT_FALSE(game->popupOpen());
    EXPECT_FALSE(interestBasedAds());
    EXPECT_EQ(game->logged(defaultsApplied), 0);
}

TEST_F(Starts, ARefusalOutlastsEveryKindOfBadNetwork) {
    answerAsAdult("btn_decline");
    // A foreign page in place of the description, a server silent for longer than the 150 frames,
    // and an address where nobody listens. All three run on the same folder, so the refusal has to
    // survive them one after another.
    const std::function<void()> badStarts[] = {
        [&] { server.answer("consent.php", {"<html>Welcome, dear guest</html>"}), start(); },
        [&] { server.hang("consent.php"), start(), game->tick(160); },
        [&] { startAt(server::deadAddress()); },
    };
    for (const auto& badStart : badStarts) {
        badStart();
        awaitLog(defaultsApplied);
        EXPECT_FALSE(interestBasedAds());
        EXPECT_EQ(game->value("int_agree"), "0");
        EXPECT_EQ(game->value("int_age"), "18");
        EXPECT_DOUBLE_EQ(CtrlEU::INS().curPopUp->scaleY(), 1.19) << "the popups still fit the screen";
    }
    openChoicesFromTheGear();
    EXPECT_TRUE(game->shown(Parent::element("scroll_year")));
}

TEST_F(Starts, TheDefaultsOnlyFillInWhatIsUnanswered) {
    // The first entry lacks int_agree and the second has it. In both, the stored int_iba 0 and
    // int_coppa 1 must stay, while the absent int_coppa_eu is filled in with 0.
    for (auto stored : {R"({"int_iba":0,"int_coppa":1})", R"({"int_iba":0,"int_coppa":1,"int_agree":1})"}) {
        startAt("");
        // The store is filled after the start but before the first tick, so the answers have to be
        // picked up within the two frames that follow.
        game->platform().stores.set("halEU", "level", stored);
        game->tick(2);
        EXPECT_TRUE(settled());
        EXPECT_FALSE(interestBasedAds()) << stored;
        EXPECT_EQ(game->value("int_coppa"), "1");
        EXPECT_EQ(game->value("int_coppa_eu"), "0");
    }
}

TEST_F(Starts, ARefusedConnectionOrNoHostMeansTheDefaults) {
    for (const std::string& address : {server::deadAddress(), std::string()}) {
        startAt(address);
        if (address.empty()) {
            game->tick(2);
        } else {
            awaitLog("\t!!!!\tERROR [PrivacyPolice] loadPopupData: ");
        }
        EXPECT_TRUE(settled());
        // Runs past the 150-frame limit, so that the timeout would show up as a second log line if
        // it applied the defaults again.
        game->tick(200);
        EXPECT_EQ(game->logged(defaultsApplied), 1);
        EXPECT_EQ(game->value("int_agree"), "null");
    }
    // The defaults leave int_agree at null, which does not count as an answer, so a start with a
    // working server asks after all.
    start();
    awaitPopup();
}

TEST_F(Starts, AnErrorStatusMeansTheDefaultsWhichAreReported) {
    server.fail("consent.php", 503);
    start();
    await("the report", [&] { return !reports().empty(); });
    EXPECT_TRUE(settled());
    EXPECT_THAT(reports()[0].parameters, IsSupersetOf({Pair("int_agree", "null"), Pair("int_iba", "1")}));
}

TEST_F(Starts, AHangingServerGets150FramesAndIsThenIgnored) {
    server.hang("consent.php");
    start();
    // After 151 ticks the start still waits; the 152nd settles it without the server.
    game->tick(1 + 150);
    EXPECT_FALSE(settled());
    game->tick();
    EXPECT_TRUE(settled());

    // Those ticks can pass faster than the request travels, so the server must have received it
    // before the held reply is let go. That late reply must then bring neither popups nor a
    // report.
    await("the request", [&] { return !server.requests("consent.php").empty(); });
    server.release();
    game->waitRealTime(200);
    game->tick(2);
    EXPECT_FALSE(CtrlEU::INS().hasPopups());
    EXPECT_TRUE(reports().empty());
}

TEST_F(Starts, AReplyThatLeadsNowhereCountsAsNone) {
    // Nothing at all, a foreign page, an empty group, and a start script without popups. The
    // script in the last one must not run either, or int_agree would become 1.
    for (auto reply :
         {"", "<html><a href='login'>Hotel</a></html>", "popup_group:{}", "onStart:'int_agree=1;'"}) {
        server.answer("consent.php", {reply});
        start();
        awaitLog(defaultsApplied);
        EXPECT_TRUE(settled()) << reply;
        EXPECT_EQ(game->value("int_agree"), "null") << reply;
    }
}

TEST_F(Starts, TheGearReopensTheChoice) {
    answerAsAdult("btn_accept");
    awaitReported();
    start();
    openChoicesFromTheGear();
    game->tapElement("scroll_year.mc.btnUp");
    game->tapElement("btn_next");
    game->answerGate(true);
    // The earlier consent holds until the new choice is made; passing the gate alone changes
    // nothing.
    EXPECT_TRUE(interestBasedAds());
    game->tapElement("btn_decline");
    EXPECT_FALSE(interestBasedAds());
    awaitReported();
    EXPECT_EQ(reports().back().parameters.at("int_iba"), "0");
    EXPECT_FALSE(reports().back().parameters.contains("int_from_menu"));
    game->waitUntilPressable("root.title_mc.btnPlay");
}

TEST_F(Starts, AChildWhoFindsTheGearChangesNothing) {
    answerAsAdult("btn_decline");
    openChoicesFromTheGear();
    game->tapElement("txt_link.btn");
    game->tapElement("agebtns9_age.mc.b5");
    game->tapElement("btn_next");
    EXPECT_FALSE(game->popupOpen());
    EXPECT_FALSE(interestBasedAds());
}

TEST_F(Starts, TheAnswersSurviveTheProcessBeingKilled) {
    // The victim is this program started anew, so it is told which folder to use.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process runs this test from its beginning and inherits the variable. Because
    // overwriting is off, its own setenv leaves the parent's folder in place, and the next line
    // makes both processes use that one.
    setenv("KITCHEN_SHARED_FOLDER", dataDir.c_str(), false);
    dataDir = getenv("KITCHEN_SHARED_FOLDER");
    const auto answerAndDie = [&] {
        // In the child this is its own unused temporary folder, not the shared one. It is removed
        // by hand because SIGKILL runs no destructors.
        folder.remove();
        answerAsAdult("btn_decline");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(answerAndDie(), testing::KilledBySignal(SIGKILL), "");
    unsetenv("KITCHEN_SHARED_FOLDER");

    // Without a host, the refusal can only come from what the killed process had already written.
    startAt("");
    game->tick(2);
    EXPECT_EQ(game->value("int_agree"), "0");
    EXPECT_FALSE(interestBasedAds());
}

}  // namespace
}  // namespace privacy
