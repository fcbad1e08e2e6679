#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "Child.h"
#include "Ears.h"
#include "Monkey.h"
#include "Places.h"
#include "engine/Text.h"
#include "server/Server.h"

namespace game {
namespace {

int setting(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : usual;
}

const int firstSeed = setting("KITCHEN_SEED", 1);
const int gameCount = setting("KITCHEN_GAMES", 1);
/// The cakes of one game. The modes take turns, so each meets what the one before has left behind.
const int cakeCount = setting("KITCHEN_CAKES", 1);
/// The most pranks between two of the child's gestures.
const int longestBout = setting("KITCHEN_PRANKS", 24);

/// One game, in which the monkey and the child take turns.
class RoughGame {
public:
    explicit RoughGame(const headless::Options& options)
        : seed_(static_cast<int>(options.seed)), player_(options), monkey_(player_, seed_) {
        player_.start();
    }

    void bake(int mode) {
        inputsByPlace_.clear();
        if (place() == "start-up") playThrough();
        if (place() == "play_page") {
            linger({"root.title_mc.btnPlay"});
            monkey_.spared = {"root.lev"};
            playThrough();
        }
        linger({"root.lev"});
        closeDialogsAndTap(engine::numbered("root.lev", mode));
        for (const std::string& due : placesOf(mode)) {
            expectPlace(due);
            playThrough();
            EXPECT_GT(inputsByPlace_[due], 0) << due;
        }
        expectPlace(endScreen);
        leaveEndScreen(mode);
    }

    long inputs() const { return monkey_.inputs(); }

    std::string lastPicture() {
        const std::string file = testing::TempDir() + engine::numbered("rough-play-", seed_) + ".png";
        player_.shot(file);
        return file;
    }

private:
    /// The child must make sense of whatever each bout leaves. Where it gets no further, the monkey keeps out
    /// of it, since a lucky prank would hide a hint that leads nowhere.
    void playThrough() {
        constexpr int roughTurns = 150;
        const std::string here = place();
        const auto left = [&] { return place() != here; };
        for (int turn = 0; !left(); ++turn) {
            if (turn == 2 * roughTurns) throw std::runtime_error(here + " never ends");
            const bool rough = turn == 0 || (turn < roughTurns && !child_.repeating());
            if (rough) bout(1 + monkey_.roll(longestBout));
            const auto gesture = child_.watch(left);
            if (!gesture) break;
            if (rough && !child_.repeating() && monkey_.roll(5) == 0) {
                child_.begin(*gesture, monkey_.roll(101) / 100.0);
            } else {
                child_.perform(*gesture);
            }
            for (int pause = monkey_.roll(3) * monkey_.roll(20); pause > 0 && !left(); --pause)
                player_.tick();
        }
        ears_.listen();
    }

    /// It ends early when the game moves on.
    void bout(int pranks) {
        const std::string here = place();
        const long before = inputs();
        while ((pranks-- > 0 || inputs() == before) && place() == here) monkey_.prank();
        inputsByPlace_[here] += inputs() - before;
        monkey_.comeBack();
        ears_.listen();
        if (monkey_.roll(4) == 0) player_.paint();
    }

    /// For screens that the first good press would end.
    void linger(std::vector<std::string> exits) {
        monkey_.spared = std::move(exits);
        bout(12 * longestBout);
        monkey_.spared.clear();
    }

    void closeDialogsAndTap(const std::string& button) {
        child_.playUntil([&] { return !frontDialog() && player_.pressable(button); });
        player_.tap(button);
    }

    void leaveEndScreen(int mode) {
        const std::string replay = mode == 1 ? "root.main.btnReplay" : "root.play_again_btn";
        linger({replay, "root.another_btn"});
        monkey_.spared = {"root.lev"};
        bout(longestBout);
        if (place() == endScreen) closeDialogsAndTap(replay);
        EXPECT_TRUE(place() == "play_page" || place() == "level_select") << place();
    }

    int seed_;
    support::Player player_;
    Monkey monkey_;
    Child child_{player_};
    Ears ears_{player_};
    std::map<std::string, long> inputsByPlace_;
};

class RoughPlay : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(RoughPlay, AChildCanStillFinishTheCake) {
    const auto [firstMode, withServices] = GetParam();
    std::optional<server::Server> server;
    const std::string address = withServices ? server.emplace().address() : "";
    long inputs = 0;
    for (int seed = firstSeed; seed < firstSeed + gameCount; ++seed) {
        SCOPED_TRACE(testing::Message() << "KITCHEN_SEED=" << seed);
        RoughGame game({.seed = static_cast<std::uint64_t>(seed * 8 + firstMode * 2 + withServices),
                        .width = 640,
                        .height = 384,
                        .consentUrl = address,
                        .publisherUrl = address,
                        .demoAds = withServices});
        try {
            for (int cake = 0; cake < cakeCount; ++cake) game.bake((firstMode - 1 + cake) % 3 + 1);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << "; see " << game.lastPicture();
        }
        inputs += game.inputs();
    }
    std::cout << inputs << " random inputs\n";
}

INSTANTIATE_TEST_SUITE_P(, RoughPlay, testing::Combine(testing::Range(1, 4), testing::Bool()),
                         [](const auto& test) {
                             return nameOfMode(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) ? "WithServices" : "");
                         });

}  // namespace
}  // namespace game
