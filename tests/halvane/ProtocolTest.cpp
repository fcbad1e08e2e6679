#include "SdkTest.h"
#include "engine/Text.h"

namespace halvane {
namespace {

using namespace testing;
using engine::events::networkChange;
using platform::Folder;

using Protocol = SdkTest;

const std::string auth = "getAuth/index";
const std::string listRequest = "campaign/viewMoreapps";
const std::string listImpression = "sendData/moreappsImpression";
const std::string key = "&key=" + gameKey;
const std::string installedFile = "halvaneinstalledList/installedGames.str";

TEST_F(Protocol, NothingHappensBeforeTheStart) {
    run([&] {
        HalVane::init(gameKey);
        HalVane::showMoreGamesApp();
        HalVane::show(player->stage(), construct::horizontalDesign);
        HalVane::hide();
    });
    player->tick(100);
    settle();
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(player->stage().children(), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(player->dataDir()));
}

TEST_F(Protocol, AuthenticationCarriesTheDeviceAndFromTheSecondRequestTheInstalledGames) {
    startAndAuthenticate();
    run(HalVane::initByEvent);
    player->tick(180);
    notify(networkChange);
    EXPECT_THAT(
        sent(auth),
        ElementsAre(key + "&install=true&udid=device-7&instantiate=true&installed_games=null",
                    key + "&install=false&udid=device-7&instantiate=true&installed_games=" + gameKey));
    EXPECT_EQ(stores().get("HalVane_data", "UDID"), "device-7");
    EXPECT_EQ(HalVane::testEventText(), "[NTWORK EVENT]:");
}

TEST_F(Protocol, WithoutInterestBasedAdsNothingTellsTheDevice) {
    adsAllowed = false;
    stores().set("HalVane_data", "UDID", "device-7");
    authenticateWith({{"moreapps", list(1)}});
    startAndAuthenticate();
    player->tick(180);
    notify(networkChange);
    openList();
    const std::string anonymous = "&udid=null&instantiate=true&installed_games=null";
    EXPECT_THAT(sent(auth),
                ElementsAre(key + "&install=false" + anonymous, key + "&install=true" + anonymous));
    EXPECT_THAT(sent(listImpression), ElementsAre("&id_campaigns=10_1&master_id=9&device_id=null"));
    EXPECT_FALSE(files().read(Folder::ApplicationStorage, installedFile));
}

TEST_F(Protocol, WithdrawnConsentHoldsFromTheNextRequest) {
    startAndAuthenticate();
    adsAllowed = false;
    openList();
    run([&] { HalVane::show(player->stage(), construct::horizontalDesign); });
    player->tick(4);
    EXPECT_THAT(sent(listImpression), ElementsAre(EndsWith("&device_id=null")));
    EXPECT_THAT(sent("campaign/view"), ElementsAre(key + "&installed_games=null"));
}

TEST_F(Protocol, ValuesCannotAddParameters) {
    adId = "a&b=c d#";
    files().write(Folder::User, installedFile, *engine::toLengthPrefixed("x&key=1"));
    startAndAuthenticate();
    player->tick(180);
    notify(networkChange);
    EXPECT_EQ(
        sent(auth).at(1),
        key + "&install=false&udid=a%26b%3Dc%20d%23&instantiate=true&installed_games=x%26key%3D1," + gameKey);
}

TEST_F(Protocol, TheAuthGateDropsNoticesForSixSecondsAndNothingIsRetriedByItself) {
    server.fail("index.php?r=" + auth);
    start();
    deliver();
    player->tick(178);
    notify(networkChange);
    player->tick(300);
    EXPECT_THAT(sent(auth), SizeIs(1));

    notify(networkChange);
    notify(networkChange);
    EXPECT_THAT(sent(auth), SizeIs(2));
    player->tick(180);
    notify(networkChange);
    EXPECT_THAT(sent(auth), SizeIs(3));
}

TEST_F(Protocol, OfTwoAuthenticationRepliesInOnePauseOnlyTheFirstCounts) {
    server.hang("index.php?r=" + auth);
    start();
    player->tick(180);
    notify(networkChange);
    server.release();
    deliver();
    EXPECT_THAT(sent(auth), SizeIs(2));
    EXPECT_THAT(happened("log"), Contains(HasSubstr(":getAuth:")).Times(1));
}

TEST_F(Protocol, TheListGateOpensAfterEachPauseUntilAReplyHasCome) {
    server.fail("index.php?r=" + auth);
    server.fail("index.php?r=" + listRequest);
    start();
    const auto requestsAfter = [&](int frames) {
        settle();
        player->tick(frames);
        openList();
        return sent(listRequest).size();
    };
    EXPECT_EQ(requestsAfter(44), 0u);
    EXPECT_EQ(requestsAfter(1), 1u);
    EXPECT_EQ(requestsAfter(44), 1u);
    answer(listRequest, list(2));
    EXPECT_EQ(requestsAfter(1), 2u);
    EXPECT_EQ(requestsAfter(300), 2u);
    EXPECT_THAT(sent(listRequest), Each(key + "&installed_games=" + gameKey));
    EXPECT_FALSE(listOpen()) << "only the cache or an authentication enables the screen";
}

TEST_F(Protocol, RejectedRepliesAreLoggedAndApplyNothing) {
    authenticateWith({{"success", false}});
    answer(listRequest, {{"total", 3}});
    startAndAuthenticate();
    for (int attempt = 0; attempt < 2; ++attempt) {
        player->tick(45);
        openList();
        deliver();
    }
    EXPECT_FALSE(listOpen());
    EXPECT_THAT(sent(listRequest), SizeIs(1));
    EXPECT_THAT(happened("log"), IsSupersetOf({"Cant't load the HalVane API. Put a correct game key.",
                                               "HalVane.getMoreApps: {\"total\":3}"}));
}

TEST_F(Protocol, TheListReportsEachShowAndEachTap) {
    authenticateWith({{"moreapps", {{"total", 2}, {"games", {listed(1), listed(2, {{"id_game", "02"}})}}}}});
    startAndAuthenticate();
    player->tick(60);
    openList();
    player->tap(row(1));
    EXPECT_THAT(raised, ElementsAre("moreAppsClicked"));
    EXPECT_THAT(happened("open"), ElementsAre("market://details?id=game2"));
    EXPECT_THAT(sent(listRequest), IsEmpty());
    EXPECT_THAT(sent(listImpression), ElementsAre("&id_campaigns=10_1,20_02&master_id=9&device_id=device-7"));
    EXPECT_THAT(sent("sendData/moreappsClick"),
                ElementsAre("&id_campaign=20&game_id=2&master_id=9&device_id=device-7"));
    EXPECT_TRUE(listOpen());
}

TEST_F(Protocol, OnlyWebAndStoreLinksAreOpened) {
    const Texts links = {
        "file:///etc/passwd", "javascript:alert('http://')", "/bin/sh", "", "HTTPS://a.example",
        "itms-apps://a"};
    json games;
    for (const std::string& link : links) games.push_back(listed(games.size() + 1, {{"market_url", link}}));
    authenticateWith({{"moreapps", {{"games", games}}}});
    startAndAuthenticate();
    openList();
    for (int number = 0; number < std::ssize(links); ++number) player->tap(row(number));
    EXPECT_THAT(happened("open"), ElementsAre("HTTPS://a.example", "itms-apps://a"));
    EXPECT_THAT(raised, SizeIs(2));
    EXPECT_THAT(sent("sendData/moreappsClick"), SizeIs(2));
}

TEST_F(Protocol, AnAuthenticationWithoutGamesClosesAndDisablesTheList) {
    startAndAuthenticate();
    openList();
    authenticateWith({{"moreapps", {{"total", 0}}}});
    player->tick(180);
    notify(networkChange);
    deliver();
    EXPECT_THAT(raised, ElementsAre("moreAppsDismissed"));
    openList();
    EXPECT_FALSE(listOpen());
}

TEST_F(Protocol, InstalledGamesAreTheUnionOfFourPlacesRewrittenOnlyForTheOwnKey) {
    files().write(Folder::ApplicationStorage, installedFile, *engine::toLengthPrefixed("aaa,,xy,bbb"));
    files().write(Folder::Documents, installedFile,
                  "\xFF\xFF"
                  "cut short");
    files().write(Folder::User, installedFile, *engine::toLengthPrefixed("aaa,ccc"));
    stores().set("halvaneinstalledList", "list", "ddd");
    start();
    const std::string all = "bbb,aaa,ccc,ddd," + gameKey;
    for (const Folder folder : {Folder::ApplicationStorage, Folder::Documents, Folder::User}) {
        EXPECT_EQ(files().read(folder, installedFile), engine::toLengthPrefixed(all));
    }
    EXPECT_EQ(stores().get("halvaneinstalledList", "list"), all);

    relaunch();
    stores().set("halvaneinstalledList", "list", "eee");
    start();
    EXPECT_EQ(stores().get("halvaneinstalledList", "list"), "eee");
}

}  // namespace
}  // namespace halvane
