#include <QTemporaryDir>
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

using engine::Node;
using Paths = std::vector<std::string>;

/// The buttons that close an ad or end a screen of choices at one press.
const Paths waysOn{"standin.standin_close",
                   "standin.standin_later",
                   "standin.standin_rate",
                   "standin.standin_never",
                   "root.done",
                   "root.main.showBtn"};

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
        reachMenu();
        closeDialogsAndTap(engine::numbered("root.lev", mode));
        for (const std::string& due : placesOf(mode)) {
            expectPlace(due);
            playThrough();
        }
        expectPlace(endScreen);
        leaveEndScreen(mode);
    }

    void reachMenu() {
        if (place() == "start-up") playThrough();
        if (place() == "play_page") {
            linger({"root.title_mc.btnPlay"});
            monkey_.spared = {"root.lev"};
            playThrough();
        }
        monkey_.spared.clear();
        linger({"root.lev"});
        expectPlace("level_select");
    }

    long inputs() const { return monkey_.inputs(); }

    std::string lastPicture() {
        const std::string file = testing::TempDir() + engine::numbered("rough-play-", seed_) + ".png";
        player_.shot(file);
        return file;
    }

private:
    void playThrough() {
        constexpr int roughTurns = 150;
        const std::string here = place();
        linger(waysOn, 3);
        for (int turn = 0; place() == here; ++turn) {
            if (turn == 2 * roughTurns) throw std::runtime_error(here + " never ends");
            // Where the child gets no further the monkey keeps out, or a lucky prank would hide a bad hint.
            const bool rough = turn < roughTurns && !child_.repeating();
            if (rough) monkeysTurn();
            if (place() == here) childsTurn(rough && monkey_.roll(5) == 0);
        }
        ears_.listen();
    }

    /// Half of its turns last through all that the child's gesture has set going.
    void monkeysTurn() {
        const std::string here = place();
        for (int pause = monkey_.roll(3) * monkey_.roll(10); pause > 0 && place() == here; --pause)
            player_.tick();
        if (place() == here) bout(1 + monkey_.roll(longestBout));
        if (monkey_.roll(2)) return;
        for (int more = 20; more > 0 && place() == here && hands().empty(); --more) bout(4);
    }

    /// A popup or an ad that comes up meanwhile goes to the monkey first.
    void childsTurn(bool brokenOff) {
        const std::string here = place();
        const Node* const known = frontDialog();
        const auto surprised = [&] { return frontDialog() && frontDialog() != known; };
        const auto gesture = child_.watch([&] { return place() != here || surprised(); });
        if (gesture) {
            brokenOff ? child_.begin(*gesture, monkey_.roll(101) / 100.0) : child_.perform(*gesture);
        } else if (place() == here) {
            linger(waysOn, 3);
        }
    }

    /// It ends early when the game moves on.
    void bout(int pranks) {
        const std::string here = place();
        while (pranks-- > 0 && place() == here) monkey_.prank();
        monkey_.comeBack();
        ears_.listen();
        if (monkey_.roll(8) == 0) player_.paint();
    }

    /// For screens that the first good press would end.
    void linger(const Paths& exits, int bouts = 12) {
        const Paths spared = monkey_.spared;
        monkey_.spared.insert(monkey_.spared.end(), exits.begin(), exits.end());
        bout(bouts * longestBout);
        monkey_.spared = spared;
    }

    void closeDialogsAndTap(const std::string& button) {
        child_.playUntil([&] { return !frontDialog() && player_.pressable(button); });
        player_.tap(button);
    }

    void leaveEndScreen(int mode) {
        const std::string replay = mode == 1 ? "root.main.btnReplay" : "root.play_again_btn";
        // Each photograph costs as much as a whole scene.
        linger({replay, "root.another_btn", "root.main.btnSave"});
        monkey_.spared = {"root.lev"};
        bout(longestBout);
        if (place() == endScreen) closeDialogsAndTap(replay);
        EXPECT_TRUE(place() == "play_page" || place() == "level_select") << place();
    }

    int seed_;
    players::Player player_;
    Monkey monkey_;
    Child child_{player_};
    Ears ears_{player_};
};

/// Gives the number of the monkey's inputs.
long play(const headless::Options& options, const std::function<void(RoughGame&)>& course) {
    RoughGame game(options);
    try {
        course(game);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << "; see " << game.lastPicture();
    }
    return game.inputs();
}

class RoughPlay : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(RoughPlay, AChildCanStillFinishTheCake) {
    const auto [firstMode, withServices] = GetParam();
    std::optional<server::Server> server;
    const std::string address = withServices ? server.emplace().address() : "";
    long inputs = 0;
    for (int seed = firstSeed; seed < firstSeed + gameCount; ++seed) {
        SCOPED_TRACE(testing::Message() << "KITCHEN_SEED=" << seed);
        const QTemporaryDir folder;
        const headless::Options options{
            .seed = static_cast<std::uint64_t>(seed * 8 + firstMode * 2 + withServices),
            .dataDir = folder.path().toStdString(),
            .width = 640,
            .height = 384,
            .consentUrl = address,
            .publisherUrl = address,
            .demoAds = withServices};
        inputs += play(options, [firstMode](RoughGame& game) {
            for (int cake = 0; cake < cakeCount; ++cake) game.bake((firstMode - 1 + cake) % 3 + 1);
        });
        SCOPED_TRACE("started again on what the first run has stored");
        inputs += play(options, &RoughGame::reachMenu);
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
