#include <gtest/gtest.h>

#include "Child.h"
#include "Places.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "support/Words.h"

namespace game {
namespace {

using namespace engine;
using Lines = std::vector<std::string>;

// Searches what `lookAround` visits, so while a dialog is in front, text behind it is not found.
bool says(std::string_view words) {
    bool found = false;
    lookAround([&](const Node& node) {
        const auto* field = dynamic_cast<const TextField*>(&node);
        found = found || (field && field->text().find(words) != std::string::npos);
    });
    return found;
}

class DemoAds : public testing::TestWithParam<int> {
protected:
    /// Plays on to the next stand-in, closes it, and tells what it was and where it came.
    std::string nextInterruption() {
        child.playUntil([&] { return player.shown("standin"); });
        const std::string here = place();
        if (player.shown("standin.standin_later")) {
            player.waitUntilPressable("standin.standin_later");
            player.tap(support::middleOfWords(player.node("standin.standin_later")));
            EXPECT_EQ(player.platform().stores.get("standin_rating", "choice"), "later") << here;
            return "rating at " + here;
        }
        const std::string network = says("first network") ? "first" : "second";
        // The first card is only closed; a curious child taps the picture on every later one.
        std::exchange(firstCard_, false) ? closeCard() : clickAndCloseCard();
        return network + " network at " + here;
    }

    void closeCard() {
        EXPECT_EQ(musicLoops(), 0);
        expectMusicBackOnce([&] { player.tap("standin.standin_close"); });
    }

    void clickAndCloseCard() {
        player.tap("standin.standin_picture");
        player.runtime().notify(events::deactivate);
        player.tick();
        EXPECT_EQ(musicLoops(), 0);
        expectMusicBackOnce([&] {
            player.runtime().notify(events::activate);
            player.tap("standin.standin_close");
        });
    }

    void expectMusicBackOnce(const std::function<void()>& close) {
        // Counted before `close` runs, so a start on `events::activate` is included: coming back
        // and closing the card may together start the music once, not twice.
        const int starts = player.count("sound", "bgsound");
        close();
        // Two seconds of frames give a belated second start the time to show up in the count.
        player.tick(2 * frameRate);
        EXPECT_EQ(player.count("sound", "bgsound"), starts + 1) << place();
        EXPECT_EQ(musicLoops(), 1) << place();
        EXPECT_EQ(frontDialog(), nullptr) << place();
    }

    int musicLoops() { return player.count("sound", "bgsound") - player.count("stop", "bgsound"); }

    players::Player player{{.demoAds = true}};
    Child child{player};
    bool firstCard_ = true;
};

TEST_P(DemoAds, EachComesAtItsPlaceAndTheCakeIsFinished) {
    const Lines interruptions[]{
        {"first network at step12", "second network at end screen"},
        {"rating at level18", "first network at level24", "second network at end screen"},
        {"rating at level56", "first network at level61", "second network at end screen"},
    };
    player.start();
    EXPECT_EQ(nextInterruption(), "first network at play_page");
    player.tap(numbered("root.lev", GetParam()));
    // Mode 2 reads row 1 and so expects the rating at level18 first. The assertion ends the test
    // at the first mismatch, as later entries would then be out of step.
    for (const std::string& due : interruptions[GetParam() - 1]) ASSERT_EQ(nextInterruption(), due);

    player.tap(GetParam() == 1 ? "root.main.btnReplay" : "root.play_again_btn");
    player.waitForLabel("play_page");
    EXPECT_EQ(musicLoops(), 1);
}

INSTANTIATE_TEST_SUITE_P(, DemoAds, testing::Range(1, 4),
                         [](const auto& test) { return nameOfMode(test.param); });

}  // namespace
}  // namespace game
