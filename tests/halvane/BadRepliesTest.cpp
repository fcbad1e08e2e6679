/*
 * Feeds damaged service replies to the reply reader and to the whole SDK. The first test calls
 * readGameList on a table of replies and compares the keys that survive. The second damages the
 * replies to authentication, the game list and the banner set at random, takes the SDK through the
 * same walk of taps and drags for each seed, and relaunches it so that the next seed inherits the
 * cache.
 */
#include <cstdlib>
#include <random>

#include "SdkTest.h"
#include "halvane/Replies.h"

namespace halvane {
namespace {

using namespace testing;

TEST(Replies, AListIsUsedAsFarAsItGoes) {
    // The text has no opening brace, so a case can put a total in front of the games. A key is
    // campaign_game in whole numbers: "3" counts as 3 and 4.9 is cut to 4, hence 3_4.
    const std::string games =
        R"("games": [{"campaign_id": 1, "id_game": 2}, {"campaign_id": "3", "id_game": 4.9}]})";
    // An empty list and nullopt differ: a total of -2 still gives a list, with no games in it,
    // while a reply whose games are no array gives none at all. A total of 99 does no harm to two
    // games.
    const std::pair<std::string, std::optional<Texts>> cases[] = {
        {"{" + games, Texts{"1_2", "3_4"}},
        {R"({"total": 99, )" + games, Texts{"1_2", "3_4"}},
        {R"({"total": "1", )" + games, Texts{"1_2"}},
        {R"({"total": -2, )" + games, Texts{}},
        {R"({"games": [7, {}, {"campaign_id": "..", "id_game": 1}, {"campaign_id": 1e99, "id_game": 1},
                       {"campaign_id": -1, "id_game": 1}, {"campaign_id": 5, "id_game": 6, "title": []}]})",
         Texts{"5_6"}},
        {R"({"total": 2, "games": "none"})", std::nullopt},
        {"[]", std::nullopt},
        {"<html>", std::nullopt},
        {std::string(100000, '['), std::nullopt},
    };
    for (const auto& [reply, expected] : cases) {
        std::optional<Texts> keys;
        if (const auto list = readGameList(reply)) {
            keys.emplace();
            for (const GameInfo& game : list->games) keys->push_back(game.campaign.key());
        }
        EXPECT_EQ(keys, expected) << reply.substr(0, 100);
    }
    // The report keeps the id as it was sent, "02" and not 2, and the total of 1 leaves the second
    // game out.
    EXPECT_EQ(readGameList(R"({"total": 1, "games": [{"campaign_id": 1, "id_game": "02"}, {"campaign_id": 3,
                                                      "id_game": 4}]})")
                  ->keysAsSent,
              "1_02")
        << "the report names only the games of the list";
}

class Mutations : public SdkTest {
protected:
    /// Changes a few values, and sometimes the text itself. The server's address is put in afterwards, so no
    /// mutation can send a request anywhere else.
    std::string mutated(const json& reply) {
        json value = json::parse(replaced(reply.dump(), server.address(), "@"));
        for (std::size_t changes = pick(6); changes > 0; --changes) mutate(value);
        std::string text = value.dump();
        if (pick(6) == 0) text[pick(text.size())] = static_cast<char>(pick(256));
        if (pick(20) == 0) text.resize(pick(text.size()));
        return replaced(text, "@", server.address());
    }

    void playThrough() {
        startAndAuthenticate();
        player->tick(45);
        for (const auto& layout : {construct::horizontalDesign, construct::verticalDesign}) {
            run([&] { HalVane::show(player->stage(), layout); });
            deliver();
            player->tick(3);
            for (const double x : {135, 270, 400, 530}) player->tap({x, 140});
        }
        openList();
        deliver();
        player->tap({640, 150});
        player->press({640, 700});
        player->glideTo({640, 100});
        player->release();
        player->paint();
    }

    // Seeded anew for each run. A seed alone does not repeat a run, because the cache shapes it
    // too; the seeds before it have to run as well.
    std::mt19937 dice;

private:
    // Gives 0 to count - 1. The count must not be zero.
    std::size_t pick(std::size_t count) { return dice() % count; }

    // Goes down from the root until it has changed something. An object or array with entries is
    // replaced whole once in 12 times; otherwise a random child is erased once in six times, or
    // else visited in the same way. A plain or empty value is replaced at once, so the descent
    // ends.
    void mutate(json& value) {
        static const json oddities = {nullptr,
                                      true,
                                      0,
                                      1,
                                      -1,
                                      2.5,
                                      1e300,
                                      INT_MAX,
                                      INT_MIN,
                                      "",
                                      "7",
                                      "nan",
                                      "../..",
                                      "file:///",
                                      "é\n\u202E%",
                                      std::string(300, 'W'),
                                      json::array(),
                                      json::object()};
        if (!value.is_structured() || value.empty() || pick(12) == 0) {
            value = oddities[pick(oddities.size())];
        } else if (const auto child = std::next(value.begin(), pick(value.size())); pick(6) == 0) {
            value.erase(child);
        } else {
            mutate(*child);
        }
    }

    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text, so a replacement that contains what is
        // sought cannot loop for ever.
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
            text.replace(at, from.size(), to);
        }
        return text;
    }
};

// KITCHEN_MUTATION_RUNS asks for a longer run. Each run starts from the cache that the one before has left.
TEST_F(Mutations, NoReplyCausesAFault) {
    const char* asked = std::getenv("KITCHEN_MUTATION_RUNS");
    for (int seed = 0; seed < (asked ? std::atoi(asked) : 20) && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        dice.seed(seed);
        // Before the damage, even seeds have banner version 1 and odd ones 2. The list runs from
        // no games to 13, more than the eleven rows of the view.
        const json auth = {{"success", true},
                           {"master_id", 9},
                           {"image_h", "bee.png"},
                           {"banner_version", 1 + seed % 2},
                           {"banner_align", -1},
                           {"banners", bannerSet({1, 2, 3})},
                           {"moreapps", list(seed % 14)}};
        server.answer("index.php?r=getAuth/index", {mutated(auth)});
        server.answer("index.php?r=campaign/viewMoreapps", {mutated(list(4))});
        server.answer("index.php?r=campaign/view", {mutated(bannerSet({3, 4, 5, 6}))});
        playThrough();
        relaunch();
    }
    // Without this, damage that stopped the runs early would count as success.
    EXPECT_THAT(raised, IsSupersetOf({"moreAppsClicked", "bannerClicked"}))
        << "the runs must reach both screens";
}

}  // namespace
}  // namespace halvane
