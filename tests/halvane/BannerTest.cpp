/*
 * Drives the banner strip frame by frame and reads the outcome from node paths, sent requests and
 * raised events. The set that came with authentication waits until a build uses it; a show takes
 * the waiting set and asks for the one that the next show will use. The tests follow that order:
 * start and authenticate, let replies and pictures arrive, place the area, and tick three frames
 * to reach the build.
 */
#include "SdkTest.h"
#include "engine/Bitmap.h"
#include "halvane/construct/Halvane.h"

namespace halvane {
namespace {

using namespace testing;
using engine::Rect;

const std::string impression = "sendData/impression";
const std::string carousel = "area.strip.bannerMc";

class Banner : public SdkTest {
protected:
    // The first show has the set from authentication and later ones have games 4 to 6, so a title
    // tells which set was used.
    Banner() {
        authenticateWith({{"moreapps", nullptr}});
        answer("campaign/view", bannerSet({4, 5, 6}));
    }

    void placeArea(double width = 800, double height = 270) {
        run([&] { player->stage().emplace<construct::Halvane>(width, height).name = "area"; });
    }

    void removeArea() {
        run([&] { player->node("area").remove(); });
    }

    /// Ends on the frame of the build, with the waiting set's pictures there.
    void showStrip(double width = 800, double height = 270) {
        if (player->stage().find("area")) removeArea();
        // Two rounds, as pictures can be asked for only when the set that names them has arrived.
        deliver();
        deliver();
        placeArea(width, height);
        player->tick(3);
    }

    std::string title() { return text(carousel + ".txt"); }

    void tapOn(const std::string& path) { player->tap(player->pointOn(path)); }

    void expectBox(const std::string& path, const Rect& expected) {
        const Rect box = player->node(path).stageBox();
        const std::vector found{box.x, box.y, box.width, box.height};
        EXPECT_THAT(found,
                    Pointwise(DoubleNear(0.01), {expected.x, expected.y, expected.width, expected.height}))
            << path;
    }
};

TEST_F(Banner, EachShowUsesTheSetFetchedBeforeAndAsksForTheNext) {
    startAndAuthenticate();
    placeArea();
    player->tick(2);
    EXPECT_FALSE(player->shown(carousel));
    player->tick();
    EXPECT_EQ(title(), "GAME 1");
    EXPECT_THAT(sent("campaign/view"), ElementsAre("&key=" + gameKey + "&installed_games=" + gameKey));
    EXPECT_EQ(construct::Halvane::getInstance(player->stage()), &player->node("area"));

    // The first show has already fetched games 4 to 6, so this error meets the request of the
    // second. That one still shows GAME 4; the third finds nothing waiting and stays empty, yet
    // sends the third request.
    answer("campaign/view", {{"error", 1}});
    stores().set("localization", "loc", "DE");
    showStrip();
    EXPECT_EQ(title(), "GAME 4");
    EXPECT_EQ(text(carousel + ".txtMG"), "MEHR SPIELE");
    showStrip();
    EXPECT_FALSE(player->shown(carousel));
    EXPECT_THAT(sent("campaign/view"), SizeIs(3));
    EXPECT_THAT(happened("log"), Contains("HalVane.getCampaign: {\"error\":1}"));
}

TEST_F(Banner, TheCarouselTurnsEveryFiveSecondsAndReportsEachGameOncePerBuild) {
    startAndAuthenticate();
    showStrip();
    for (const char* expected : {"GAME 2", "GAME 3", "GAME 1", "GAME 2"}) {
        // Five seconds are 150 frames: the title must hold through 149 and have changed by 151.
        settle();
        player->tick(149);
        EXPECT_NE(title(), expected);
        player->tick(2);
        EXPECT_EQ(title(), expected);
    }
    const std::string from = "&master_id=9&device_id=device-7";
    // GAME 1 and GAME 2 have been in front twice by now.
    EXPECT_THAT(sent(impression),
                ElementsAre("&id_campaign=10" + from + "&game_id=1", "&id_campaign=20" + from + "&game_id=2",
                            "&id_campaign=30" + from + "&game_id=3"));

    showStrip();
    showStrip();
    EXPECT_THAT(sent(impression), Contains(HasSubstr("&game_id=4")).Times(2)) << "each build reports anew";
}

TEST_F(Banner, APictureThatComesLateShowsTheSameGameAgainWithItsAnimations) {
    server.hang("images/uploads/*");
    startAndAuthenticate();
    placeArea();
    player->tick(60);
    // The reference outlives the late redraw, so the frames compared below belong to one clip, and
    // a lower number means that it has started over.
    const engine::Clip& bee = player->clip(carousel + ".bee");
    const int beeAtRest = bee.currentFrame();
    EXPECT_EQ(player->node(carousel + ".icoCont.thumb1").width(), 0);

    server.release();
    deliver();
    EXPECT_EQ(title(), "GAME 1");
    EXPECT_LT(bee.currentFrame(), beeAtRest);
    EXPECT_GT(player->node(carousel + ".icoCont.thumb1").width(), 0);
    EXPECT_THAT(sent(impression), SizeIs(1));
}

TEST_F(Banner, AnArrowOrTheBackgroundHoldsTheCarousel) {
    startAndAuthenticate();
    showStrip();
    player->tap(carousel + ".btnLeft");
    // An arrow holds the game for about two turns. 290 frames pass, the 1000 in the background
    // count for nothing, and 15 more make 305, by which time GAME 1 has followed GAME 3.
    player->tick(290);
    notify(engine::events::deactivate);
    player->tick(1000);
    EXPECT_EQ(title(), "GAME 3");
    notify(engine::events::activate);
    player->tick(15);
    EXPECT_EQ(title(), "GAME 1");
}

TEST_F(Banner, ATapReportsTheClickAsAFormAndOpensTheStore) {
    startAndAuthenticate();
    showStrip();
    player->tap(carousel + ".btnRight");
    tapOn(carousel + ".icoCont.thumb2");
    EXPECT_THAT(raised, ElementsAre("bannerClicked"));
    EXPECT_THAT(happened("open"), ElementsAre("https://store.example/2"));
    EXPECT_THAT(sent("sendData/click"),
                ElementsAre("POST id_game=2&device_id=device-7&creative_id=20&master_id=9"));
}

TEST_F(Banner, AThumbnailWithAnUnsafeLinkLeadsNowhere) {
    json set = bannerSet({1});
    set["games"][0]["market_url"] = "file:///etc/passwd";
    authenticateWith({{"banners", set}});
    startAndAuthenticate();
    showStrip();
    tapOn(carousel + ".icoCont.thumb1");
    EXPECT_THAT(happened("open"), IsEmpty());
    EXPECT_THAT(raised, IsEmpty());
}

TEST_F(Banner, VersionOneSpacesThreeThumbnailsEvenlyAndReportsTheSet) {
    authenticateWith({{"banner_version", 1}});
    startAndAuthenticate();
    showStrip();
    expectBox("area.strip", {0, 0, 800, 270});
    // The gaps are equal: from 68.75 to 548.25 it is 479.5, which is twice a thumbnail of 235 and
    // a gap of 4.75.
    expectBox("area.strip.container.thumb1", {68.75, 18.5, 235, 235});
    expectBox("area.strip.container.thumb3", {548.25, 18.5, 235, 235});
    EXPECT_THAT(sent(impression), ElementsAre("&id_campaigns=10_1,20_2,30_3&master_id=9&device_id=device-7"));

    showStrip(135, 400);
    expectBox("area.strip.container.thumb2", {9.5, 154.5, 117, 117});
}

TEST_F(Banner, ZeroFromTheServiceLeavesTheVersionAndAlignment) {
    authenticateWith({{"banner_version", 0}, {"banner_align", 0}});
    startAndAuthenticate(3, 1);
    showStrip();
    // The position is measured from the far edge. The scale is 285.2 / 240, about 1.188, so x is
    // 800 - 172.3, about 627.7; in the upright strip y is 800 - 205.2, about 594.8.
    EXPECT_NEAR(player->node(carousel).scaleY() * 240, 285.2, 0.01);
    EXPECT_NEAR(player->node(carousel).x(), 800 - 145 * 285.2 / 240, 0.01);
    showStrip(270, 800);
    EXPECT_NEAR(player->node(carousel).y(), 800 - 240 * 248 / 290.0, 0.01);
}

TEST_F(Banner, ALaterSetReplacesTheWaitingOneWithItsPictures) {
    startAndAuthenticate(1);
    authenticateWith({{"banners", bannerSet({5, 6})}});
    // After this pause and the notice the SDK authenticates again, and games 5 and 6 push out the
    // set that no build has used yet.
    player->tick(180);
    notify(engine::events::networkChange);
    showStrip();
    tapOn("area.strip.container.thumb1");
    EXPECT_THAT(happened("open"), ElementsAre("https://store.example/5"));
    EXPECT_THAT(sent(impression), ElementsAre(StartsWith("&id_campaigns=50_5,60_6&")));
    EXPECT_FALSE(player->shown("area.strip.container.thumb3"));
}

TEST_F(Banner, ASetOfOneGameKeepsShowingIt) {
    authenticateWith({{"banners", bannerSet({2})}});
    startAndAuthenticate();
    showStrip();
    player->tap(carousel + ".btnLeft");
    // 400 frames outlast the hold of the arrow, so the arrow and a turn have both led from the
    // game to itself.
    player->tick(400);
    EXPECT_EQ(title(), "GAME 2");
    EXPECT_TRUE(player->shown(carousel + ".icoCont.thumb1"));
}

TEST_F(Banner, AHideOrALostHostBeforeTheBuildKeepsTheSetForLater) {
    // With no second set to be had, GAME 1 at the end proves that the first one was kept.
    server.fail("index.php?r=campaign/view");
    startAndAuthenticate();
    auto host = std::make_shared<engine::Node>();
    // The host is taken away first while the test still holds it, then together with the test's
    // reference. That case has to be the last, since it leaves host null and the show in the loop
    // needs one.
    const std::function<void()> interruptions[] = {HalVane::hide, [&] { host->remove(); },
                                                   [&] { std::exchange(host, nullptr)->remove(); }};
    for (const auto& interrupt : interruptions) {
        run([&] { HalVane::show(player->stage().add(host), construct::horizontalDesign); });
        // One frame is too few for the build, which comes on the third.
        player->tick();
        run(interrupt);
        player->tick(10);
        EXPECT_FALSE(host && host->find("strip"));
    }
    EXPECT_THAT(sent(impression), IsEmpty());
    showStrip();
    EXPECT_EQ(title(), "GAME 1");
}

TEST(ThumbnailPlaces, ShrinkToTheContainer) {
    using construct::StripType;
    // Three thumbnails leave four equal gaps: (305 - 3 * 100) / 4 is 1.25. In the upright case the
    // width cuts 235 down to 60, the gaps are (300 - 180) / 4 = 30, and the third starts at 3 * 30
    // + 2 * 60 = 210.
    EXPECT_EQ(construct::thumbnailPlaces({StripType::Horizontal, {}, {0, 0, 305, 200}, 0})[0],
              (Rect{1.25, 50, 100, 100}));
    EXPECT_EQ(construct::thumbnailPlaces({StripType::Vertical, {}, {0, 0, 60, 300}, 235})[2],
              (Rect{0, 210, 60, 60}));
}

}  // namespace
}  // namespace halvane
