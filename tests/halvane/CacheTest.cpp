/*
 * Runs the game list against its disk cache over several starts. fill leaves three games with
 * their icons on disk; a test then changes the files, the server's answers or the publisher's
 * address, starts again with or without authentication, and looks at titles, icons and files. A
 * relaunch comes before a further start, so that start sees what has reached the disk and not what
 * was in memory.
 */
#include <fstream>

#include "SdkTest.h"
#include "engine/Text.h"
#include "halvane/MoreGamesApp.h"

namespace halvane {
namespace {

using namespace testing;
using platform::Folder;

const std::string listFile = "list_" + gameKey + ".jsn";

class Cache : public SdkTest {
protected:
    Cache() { serve(list(3)); }

    void serve(const json& moreapps) { authenticateWith({{"moreapps", moreapps}, {"banners", nullptr}}); }

    /// A first run that leaves three games in the cache.
    void fill() {
        startAndAuthenticate();
        openList();
        // The icons must be there before the relaunch, or the cache would hold games without
        // pictures.
        waitForIcons(3);
        settle();
        relaunch();
    }

    void startOffline() {
        // Authentication alone fails; a missing icon can still be downloaded.
        server.fail("index.php?r=getAuth/index");
        start();
        openList();
    }

    std::size_t downloads(const std::string& picture) {
        // Lets requests that are under way reach the server, or the count would lag behind.
        settle();
        return server.requests("images/uploads/" + picture + ".png").size();
    }

    void put(const std::string& path, const std::string& bytes) {
        files().write(Folder::Documents, "halvanemoreApps/" + path, bytes);
    }

    std::string cachedText(const std::string& path) {
        return engine::fromLengthPrefixed(files().read(Folder::Documents, "halvanemoreApps/" + path).value())
            .value();
    }

    /// A file where a folder should be keeps out the superuser too.
    void block(const char* folder) { std::ofstream(player->dataDir() / folder) << "in the way"; }
};

TEST_F(Cache, ASecondStartOfflineShowsTheGamesWithTheirIcons) {
    fill();
    EXPECT_EQ(cachedText(listFile), "10_1,20_2,30_3");
    EXPECT_EQ(json::parse(cachedText("20/2/info.jsn")), listed(2, {{"icon_loaded", true},
                                                                   {"icon_bmp", nullptr},
                                                                   {"icon_load_try", 1},
                                                                   {"icon_load_timer", 30}}));

    // No server answers at this address, so the icons below must come from the disk.
    publisherUrl = server::deadAddress();
    relaunch();
    startOffline();
    EXPECT_THAT(titles(), ElementsAre("Game 1", "Game 2", "Game 3"));
    EXPECT_TRUE(hasIcon(0) && hasIcon(1) && hasIcon(2));
}

TEST_F(Cache, DownloadsAreStaggeredAndRetriedEverMoreRarely) {
    server.answer("images/uploads/bunny.png", {"no picture"});
    startAndAuthenticate();
    std::map<std::string, std::vector<int>> frames;
    for (int frame = 1; frame <= 220; ++frame) {
        for (const std::string picture : {"bunny", "rocket", "puppy"}) {
            if (downloads(picture) > frames[picture].size()) frames[picture].push_back(frame);
        }
        player->tick();
    }
    // The waits between tries grow by 30 frames: 30, 60, 90. The next would end at frame 330,
    // beyond the loop. The first tries of neighbouring games are 15 frames apart.
    EXPECT_THAT(frames["bunny"], ElementsAre(30, 60, 120, 210));
    EXPECT_THAT(frames["rocket"], ElementsAre(45));
    EXPECT_THAT(frames["puppy"], ElementsAre(60));
}

TEST_F(Cache, OnlyANewerIconOrAnotherBadgeRenewsAGame) {
    fill();
    serve({{"games",
            {listed(3, {{"title", "Badge"}, {"featured", 1}}),
             listed(2, {{"title", "Icon"}, {"icon_last_update", "2026-02-01"}}),
             listed(1, {{"title", "Title"}})}}});
    startAndAuthenticate();
    openList();
    // The screen keeps the cached order. Game 1 differs in its title alone, which is not reason
    // enough, so its old title and icon stay; the other two are replaced and have no icon until a
    // new one arrives.
    EXPECT_THAT(titles(), ElementsAre("Game 1", "Icon", "Badge"));
    EXPECT_TRUE(hasIcon(0) && !hasIcon(1) && !hasIcon(2));
    EXPECT_TRUE(player->shown(row(2) + ".featured") && !player->shown(row(1) + ".featured"));
    waitForIcons(3);
    EXPECT_EQ(downloads("bunny"), 1u);
    // Unlike the screen, the file takes the order of the service.
    EXPECT_EQ(cachedText(listFile), "30_3,20_2,10_1");
}

TEST_F(Cache, TheSameGamesRewriteNothingAndADroppedOneStaysUntilTheNextStart) {
    fill();
    // Another order and a repeated game are no change, so the file stays as it was.
    serve({{"games", {listed(3), listed(2), listed(1), listed(1)}}});
    startAndAuthenticate();
    EXPECT_EQ(cachedText(listFile), "10_1,20_2,30_3");

    relaunch();
    serve(list(2));
    startAndAuthenticate();
    openList();
    // Game 3 was read from the cache at the start and stays in view; the shorter list on disk
    // counts from the next start.
    EXPECT_THAT(titles(), SizeIs(3));
    relaunch();
    startOffline();
    EXPECT_THAT(titles(), ElementsAre("Game 1", "Game 2"));
}

TEST_F(Cache, AListWithoutGamesEmptiesTheCacheForTheNextStart) {
    fill();
    serve({{"total", 0}, {"games", json::array()}});
    startAndAuthenticate();
    EXPECT_EQ(cachedText(listFile), "");
    relaunch();
    startOffline();
    EXPECT_FALSE(listOpen());
    EXPECT_FALSE(HalVane::moreGamesEnable());
}

TEST_F(Cache, DamagedFilesCostTheirEntryAndAreMendedFromTheService) {
    fill();
    // The text begins like a PNG, so the decoder is reached and fails there. This costs the icon
    // but not the game.
    put("10/1/ico.ibm", "\x89PNG but no more");
    // The prefix fits and the JSON breaks off, which costs the whole entry. Game 3 therefore moves
    // up to row 1.
    put("20/2/info.jsn", *engine::toLengthPrefixed("{\"campaign_id\":"));
    internal::CaptureStderr();
    startOffline();
    EXPECT_EQ(internal::GetCapturedStderr(), "") << "what the decoder says goes to the debug log";
    EXPECT_THAT(happened("log"), Contains(StartsWith("libpng error: ")));
    EXPECT_THAT(titles(), ElementsAre("Game 1", "Game 3"));
    EXPECT_TRUE(!hasIcon(0) && hasIcon(1));
    waitForIcons(1);

    relaunch();
    serve(list(3));
    fill();
    startOffline();
    EXPECT_THAT(titles(), SizeIs(3));
    EXPECT_TRUE(hasIcon(0) && hasIcon(1));

    relaunch();
    put(listFile, "\x7F");
    startOffline();
    EXPECT_FALSE(listOpen());
}

TEST_F(Cache, OnlyTwoWholeNumbersMakeAKey) {
    fill();
    // A readable entry waits outside the cache folder, so game 4 would show up if .._elsewhere
    // were taken for a key.
    put("../elsewhere/info.jsn", *engine::toLengthPrefixed(listed(4).dump()));
    // The others fail by a path, a third number, a sign, a missing number or a number of eleven
    // digits. 30_3 passes, and its repeat is dropped.
    put(listFile,
        *engine::toLengthPrefixed(".._elsewhere,10/../10_1,10_1/,10_1_7,-10_1,10,_,99999999999_1,30_3,30_3"));
    startOffline();
    EXPECT_THAT(titles(), ElementsAre("Game 3"));
}

TEST_F(Cache, ItMovesToApplicationStorageWhenTheDocumentsCannotBeWritten) {
    block("documents");
    fill();
    EXPECT_TRUE(files().read(Folder::ApplicationStorage, "halvanemoreApps/" + listFile));
    EXPECT_FALSE(files().read(Folder::User, "halvaneinstalledList/installedGames.str"));
    startOffline();
    EXPECT_TRUE(hasIcon(2));
}

TEST_F(Cache, WithNowhereToWriteOnlyTheCacheIsLost) {
    block("documents");
    // The stream in block cannot open a folder, so an existing one has to go first.
    std::filesystem::remove_all(player->dataDir() / "storage");
    block("storage");
    fill();
    startOffline();
    EXPECT_FALSE(listOpen());
}

TEST_F(Cache, WithoutAPublisherTheListThatAnEarlierRunLeftOpensWithItsStoreLinks) {
    fill();
    publisherUrl.clear();
    relaunch();
    const std::size_t before = server.requests().size();
    start();
    openList();
    EXPECT_THAT(titles(), ElementsAre("Game 1", "Game 2", "Game 3"));
    EXPECT_TRUE(hasIcon(0));
    player->tap(row(0));
    EXPECT_THAT(happened("open"), ElementsAre("market://details?id=game1"));
    settle();
    EXPECT_EQ(server.requests().size(), before) << "nothing leaves the machine";
}

TEST_F(Cache, IconsComeOnlyOverHttpAndNeverWithoutAPublisher) {
    fill();
    // This picture exists and can be read, so a missing icon shows that the address itself was
    // refused.
    const std::string localFile =
        "file://" + (player->dataDir() / "documents/halvanemoreApps/10/1/ico.ibm").string();
    serve({{"games", {listed(1), listed(2), listed(3), listed(4, {{"icon_url", localFile}})}}});
    startAndAuthenticate();
    openList();
    player->tick(30);
    deliver();
    EXPECT_FALSE(hasIcon(3));

    settle();
    publisherUrl.clear();
    relaunch();
    // Without its picture the game needs a download, which would fall due well within the 100
    // frames.
    put("10/1/ico.ibm", "");
    const std::size_t before = server.requests().size();
    startOffline();
    player->tick(100);
    settle();
    EXPECT_EQ(server.requests().size(), before);
}

TEST(IconDates, AreComparedDigitByDigit) {
    EXPECT_TRUE(isNewerDate("2026-02-01", "2026-01-31"));
    EXPECT_TRUE(isNewerDate("2026-01-1", "2026-01"));
    // In a plain text comparison the slash would sort after the hyphen and make this date the
    // newer one.
    EXPECT_FALSE(isNewerDate("2026/01/15", "2026-01-15"));
    EXPECT_FALSE(isNewerDate("2026", "2026-01"));
    // Read as numbers 10 would be newer, but the first digits decide, and 1 is below 9.
    EXPECT_FALSE(isNewerDate("10", "9"));
}

}  // namespace
}  // namespace halvane
