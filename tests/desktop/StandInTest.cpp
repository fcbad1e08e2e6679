#include <gtest/gtest.h>

#include "ads/AdId.h"
#include "ads/RateBoxExample.h"
#include "players/Player.h"
#include "support/Words.h"

namespace desktop {
namespace {

struct StandIns : testing::Test {
    players::Player game{{.demoAds = true}};
    platform::Stores& stores = game.platform().stores;
};

TEST_F(StandIns, TheRatingPromptCountsAndRemembersTheAnswer) {
    ads::RateBoxExample prompt;
    prompt.incrementEventCounter();
    // One activation is not enough; the second one meets the conditions, together with the event
    // counted above.
    game.runtime().notify(engine::events::activate);
    EXPECT_FALSE(prompt.areRatingConditionsMet());
    game.runtime().notify(engine::events::activate);
    EXPECT_TRUE(prompt.areRatingConditionsMet());

    // Gives an answer, sees that it silences the prompt for now, and then backdates it in the
    // store to avoid waiting for days.
    const auto answerLongAgo = [&](std::string_view button) {
        prompt.showRatingDialog();
        game.tap(button);
        EXPECT_FALSE(game.shown("standin"));
        EXPECT_FALSE(prompt.areRatingConditionsMet());
        stores.set("standin_rating", "choiceDay", "1");
        return prompt.areRatingConditionsMet();
    };
    // The order matters: only a postponed answer lets the prompt return, so it has to come before
    // the two that end it for good.
    EXPECT_TRUE(answerLongAgo("standin.standin_later"));
    EXPECT_FALSE(answerLongAgo("standin.standin_never"));
    EXPECT_FALSE(answerLongAgo("standin.standin_rate"));
}

TEST_F(StandIns, EachAnswerIsChosenByAPressOnItsOwnWordsAndStoredAsPressed) {
    ads::RateBoxExample prompt;
    for (const auto& [button, choice] : {std::pair{"standin.standin_rate", "rate"},
                                         {"standin.standin_later", "later"},
                                         {"standin.standin_never", "never"}}) {
        prompt.showRatingDialog();
        // Taps where the words are drawn, which would reveal a button whose label lies over its
        // neighbour.
        game.tap(support::middleOfWords(game.node(button)));
        EXPECT_FALSE(game.shown("standin")) << button;
        EXPECT_EQ(stores.get("standin_rating", "choice"), choice) << button;
    }
}

TEST_F(StandIns, TheIdentifierIsMadeOnceAndBackClosesTheCardNotTheGame) {
    game.start();
    game.tap("root.title_mc.btnPlay");
    game.waitUntilPressable("standin.standin_close");
    // Back must be used up by the card: the game goes on to the level selection and neither asks
    // about leaving nor quits.
    game.runtime().key(engine::Key::Back);
    game.waitForLabel("level_select");
    EXPECT_FALSE(game.shown("leaveui"));
    EXPECT_EQ(game.count("quit", ""), 0);

    // A second request must give the identifier that the game already holds.
    game.platform().adId->request([](const platform::AdIdentity& again) {
        EXPECT_EQ(again.id.value().size(), 36);
        EXPECT_EQ(again.id, ads::AdId::instance().id());
    });
}

}  // namespace
}  // namespace desktop
