/*
 * Runs the shell against a local server that supplies the catalogue and the store pages, and
 * follows the list of games, the end screen's strip and the exit dialogs. Requests are answered
 * outside the game's ticks, so the tests wait for replies and then tick before they look. Music
 * and banner show whether a trip to a store is handled like an absence.
 */
#include "ShellTest.h"
#include "server/Server.h"

namespace shell {
namespace {

using engine::Key;

/// The whole game with the real SDK and the server's own catalogue.
class Publishing : public ShellTest {
protected:
    // The server member is already constructed when this body runs, and the address is in place
    // before any test starts the player.
    Publishing() { player.platform().settings.publisherUrl = server.address(); }

    void deliver() {
        player.waitForReplies();
        player.tick();
    }

    void reachRecipe() {
        // Two rounds, so that requests sent in answer to the first replies are served too.
        reachMode(2);
        deliver();
        deliver();
    }

    void reachEndScreen() {
        reachRecipe();
        run([] {
            // Jumps to the frame and sets up the end screen by hand in one run, instead of playing
            // the recipe.
            game().gotoAndStop("level25");
            game().endScreen.pla_ag_fun(recipes::Recipe::A);
        });
        player.tick(40);
    }

    bool listOpen() { return player.shown("moreGames"); }

    static constexpr std::string_view inGameButton = "root.more_mvv.more_btn";
    static constexpr std::string_view endStrip = "root.halvane_mc.strip";

    server::Server server;
};

TEST_F(Publishing, BackAndMenuCloseTheListBeforeTheExitDialogSeesThem) {
    reachRecipe();
    for (const Key key : {Key::Back, Key::Menu}) {
        player.tap(inGameButton);
        ASSERT_TRUE(listOpen());
        player.runtime().key(key);
        // The key is used up by closing the list. Only the next Back, with no list open, brings
        // the exit dialog.
        EXPECT_FALSE(listOpen() || exitShown());
    }
    player.runtime().key(Key::Back);
    EXPECT_TRUE(exitShown());
    EXPECT_EQ(player.count("quit", ""), 0);
}

TEST_F(Publishing, ATapOnAGameIsSilentUntilTheListClosesAndLeadsToAPageThatExists) {
    withAds();
    reachRecipe();
    player.tap(inGameButton);
    EXPECT_FALSE(ads.bannerShown);
    player.tap("moreGames.holder.rows.row1");
    EXPECT_EQ(musicLoops(), 0);
    const std::string storePage = server.address() + "store/rocket";
    EXPECT_EQ(player.count("open", storePage), 1);

    player.tap(player.pointOn("moreGames.mcHead.btnClose"));
    EXPECT_TRUE(ads.bannerShown);
    EXPECT_EQ(musicLoops(), 1);

    // Fetches the address that was opened, to show that the server really has a page there and not
    // just a link.
    platform::HttpReply page;
    player.platform().http.send({storePage}, [&](platform::HttpReply reply) { page = reply; });
    player.waitForReplies();
    EXPECT_THAT(page, testing::Optional(testing::HasSubstr("<h1>Rocket to Bedtime</h1>")));
}

TEST_F(Publishing, AStorePageThatNeverComesUpLeavesTheGameNeitherSilentNorUnwatched) {
    reachEndScreen();
    for (const bool comesUp : {true, false}) {
        player.tap(player.pointOn(std::string(endStrip) + ".bannerMc.icoCont"));
        // The deactivation notice stands for a store page that came up. Without it the music must
        // be back within 310 ticks, and the later departure must bring the resume overlay, so the
        // unused excuse has lapsed.
        if (comesUp) player.runtime().notify(engine::events::deactivate);
        player.tick(310);
        EXPECT_EQ(musicLoops(), comesUp ? 0 : 1);
        if (comesUp) player.runtime().notify(engine::events::activate);
    }
    leaveApp();
    EXPECT_TRUE(player.shown("leaveui.resume_ui"));
}

TEST_F(Publishing, TheEndScreensStripGivesWayToTheExitDialogs) {
    reachEndScreen();
    player.tap(player.pointOn(std::string(endStrip) + ".bannerMc.icoCont"));
    EXPECT_EQ(player.count("open", server.address() + "store/bunny"), 1);
    player.tap("root.more_btn");
    EXPECT_TRUE(listOpen());
    player.runtime().key(Key::Back);

    deliver();
    player.runtime().key(Key::Back);
    player.tick(3);
    EXPECT_FALSE(player.shown(endStrip));
    EXPECT_NEAR(player.node("leaveui.strip").x(), 208.79, 0.01);
    EXPECT_NEAR(player.node("leaveui.strip.container").height(), 224.98, 0.01);

    leaveApp();
    player.tick(3);
    player.waitForReplies();
    // The end screen, the exit dialog and the resume overlay have all been up by now, yet only two
    // requests were made.
    EXPECT_EQ(server.requests("index.php?r=campaign/view").size(), 2u) << "both faces share one strip";
}

}  // namespace
}  // namespace shell
