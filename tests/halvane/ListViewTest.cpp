/*
 * Works the list by presses, drags and frames. Positions are those of the skin, where entries are
 * 128 apart and the first rests at 116. Rows are reused for other games as the list scrolls, so
 * titles are read from the rows while a position is worked out from the entry's number. open comes
 * first, as it authenticates with the wanted number of games and brings up the list.
 */
#include "SdkTest.h"

namespace halvane {
namespace {

using namespace testing;
using engine::Point;

class ListView : public SdkTest {
protected:
    void open(int count) {
        authenticateWith({{"moreapps", list(count)}, {"banners", nullptr}});
        startAndAuthenticate();
        openList();
    }

    /// The top of an entry in the skin.
    double top(int entry) { return player->node("moreGames.holder.rows").y() - 268 + 128 * entry; }

    void drag(double fromY, double toY, int frames) {
        player->press(Point{640, fromY});
        player->glideTo({640, toY}, frames);
        player->release();
    }

    static constexpr std::string_view up = "moreGames.btnUp";
    static constexpr std::string_view down = "moreGames.btnDown";
};

TEST_F(ListView, AShortListHasNoArrowsAndStaysPut) {
    open(3);
    drag(350, 100, 10);
    EXPECT_EQ(top(0), 116);
    EXPECT_THAT(titles(), SizeIs(3));
    EXPECT_FALSE(player->shown(up) || player->shown(down));
}

TEST_F(ListView, TheArrowsRunThroughTwentyGamesOnElevenRows) {
    open(20);
    EXPECT_FALSE(player->shown(up));
    player->press(down);
    player->tick(3);
    // Three frames of 32 with one taken back leave two.
    EXPECT_EQ(top(0), 116 - 2 * 32) << "the very first move is taken back";
    EXPECT_TRUE(player->shown(up));
    player->tick(100);
    player->release();
    player->tick(60);
    // Entry 19 starts at 116 + 19 * 128 = 2548, so the whole way is 1717. At 32 a frame that takes
    // about 54 frames, and the button is held for over 100.
    EXPECT_EQ(top(19), 831);
    EXPECT_FALSE(player->shown(down));
    EXPECT_EQ(titles().front(), "Game 11");
    player->tap(Point{640, 720});
    EXPECT_THAT(happened("open"), ElementsAre("market://details?id=game20"));

    player->press(up);
    player->tick(100);
    player->release();
    EXPECT_EQ(top(0), 116);
    EXPECT_THAT(titles(), AllOf(SizeIs(11), Contains("Game 1"), Contains("Game 11")));
}

TEST_F(ListView, ADragMovesItAFlingCarriesOnAndItReopensThere) {
    open(20);
    drag(700, 500, 5);
    const double released = top(0);
    // 200 over 5 frames is 40 a frame, and here too the first move does not count.
    EXPECT_EQ(released, 116 - 4 * 40);
    player->tick(60);
    const double rested = top(0);
    EXPECT_NEAR(rested, released - 180, 15);

    player->press(player->pointOn("moreGames.mcHead.btnClose"));
    player->release();
    EXPECT_FALSE(listOpen());
    EXPECT_THAT(raised, ElementsAre("moreAppsDismissed"));
    openList();
    player->tick();
    EXPECT_EQ(top(0), rested);
}

TEST_F(ListView, ATapIsASlowPressAndReleaseOnOneRow) {
    open(3);
    // The first press is too quick and the second ends on another row. The third moves as well,
    // but slowly and within the row of game 2.
    drag(150, 155, 1);
    drag(190, 220, 15);
    EXPECT_THAT(happened("open"), IsEmpty());
    drag(230, 250, 10);
    EXPECT_THAT(happened("open"), ElementsAre("market://details?id=game2"));
}

TEST_F(ListView, ThePressThatOpensItCannotEndAsATap) {
    open(3);
    player->tap(Point{640, 150});
    run(HalVane::hide);
    // The finger goes down before the list is there, so its release over the first row has no
    // press to go with. The one link counted below is from the tap above.
    player->press(Point{640, 150});
    openList();
    player->release();
    EXPECT_THAT(happened("open"), SizeIs(1));
}

TEST_F(ListView, TheSpinnerTurnsUntilTheIconIsThere) {
    open(1);
    player->tick(18);
    // The clip has 19 frames, so 18 ticks bring it to the last one and another tick to the first.
    EXPECT_EQ(player->clip(row(0) + ".loadingCircle").currentFrame(), 19);
    player->tick();
    EXPECT_EQ(player->clip(row(0) + ".loadingCircle").currentFrame(), 1);
    waitForIcons(1);
    EXPECT_FALSE(player->shown(row(0) + ".loadingCircle"));
    EXPECT_NEAR(player->node(row(0) + ".ico.picture").width(), player->node(row(0) + ".ico.skeleton").width(),
                0.01);
}

TEST_F(ListView, EachOpeningFollowsTheSavedLanguageAndFlag) {
    open(1);
    // The flag goes before the code: AR with es_ar is Spanish, AR without a flag is Arabic. The
    // unknown XX falls back to English and is saved as EN.
    const struct {
        std::string code, flag, heading;
    } choices[] = {{"AR", "es_ar", "MÁS JUEGOS"},
                   {"AR", "ar", "ألعاب أخرى"},
                   {"DE", "de", "MEHR SPIELE"},
                   {"AR", "", "ألعاب أخرى"},
                   {"XX", "", "MORE GAMES"}};
    for (const auto& [code, flag, heading] : choices) {
        stores().set("localization", "loc", code);
        stores().set("localization", "flag", flag);
        openList();
        EXPECT_EQ(text("moreGames.mcHead.txt"), heading) << code << ' ' << flag;
    }
    EXPECT_EQ(stores().get("localization", "loc"), "EN");
}

}  // namespace
}  // namespace halvane
