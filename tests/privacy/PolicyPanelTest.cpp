/*
 * Checks the privacy policy panel: how it opens over a popup, scrolls, keeps the served text in a
 * file and asks again when there is none. A test sets the server's reply, starts the game and
 * waits until the panel's text begins with the expected words.
 */
#include "ServedTest.h"
#include "privacy/TextFiles.h"

namespace privacy {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* route = "privacypolicy-apps.html";

class PolicyPanel : public ServedTest {
protected:
    static std::string policyOf(std::string_view title, int paragraphs) {
        std::string html = "<h1>" + std::string(title) + "</h1>";
        for (int i = 0; i < paragraphs; ++i) html += "<p>We look after what you tell us, always.</p>";
        return html;
    }

    engine::TextField& text() { return PrivacyPolicy::INS().child<engine::TextField>("txt"); }

    void awaitText(std::string_view beginning) {
        await(beginning, [&] { return text().text().starts_with(beginning); });
    }
};

TEST_F(PolicyPanel, OpensOverThePopupScrollsToItsEndAndCloses) {
    start();
    awaitPopup();
    awaitText("Privacy Policy");
    game->tapElement("txt_policy.btn");
    EXPECT_FALSE(game->pressable(Parent::element("btn_next")));

    // Drags straight down by the distance, or up if it is negative.
    const auto dragBy = [&](double distance) {
        game->press(engine::Point{600, 400});
        game->glideTo({600, 400 + distance});
        game->release();
    };
    dragBy(200);
    EXPECT_EQ(text().y(), -340);
    dragBy(-120);
    // Moving after the release must not scroll: the 120 dragged upwards take the text from -340 to
    // -460 and no further.
    game->glideTo({600, 0});
    EXPECT_EQ(text().y(), -460);
    // Far more than the text is long, so scrolling stops with its lower edge at 300.
    dragBy(-9000);
    EXPECT_DOUBLE_EQ(text().y() + text().textHeight(), 300);
    EXPECT_DOUBLE_EQ(game->node("policy.btnScroll").y(), 295);

    game->tap(game->pointOn("policy.btnClose"));
    EXPECT_FALSE(game->shown("policy"));
    EXPECT_TRUE(game->pressable(Parent::element("btn_next")));
}

TEST_F(PolicyPanel, IsCachedUnlessItIsTooLongForTheFile) {
    server.answer(route, {policyOf("First", 100)});
    start();
    awaitText("First");
    server.answer(route, {policyOf("Endless", 1500)});
    start();
    awaitText("Endless");
    // The 1500 paragraphs were shown but not stored, so this start finds the 100 of "First" in the
    // file.
    startAt("");
    EXPECT_THAT(text().text(), StartsWith("First"));

    // Three paragraphs are not taken for a policy: the plea appears instead, and the file keeps
    // what it had.
    server.answer(route, {policyOf("Stub", 3)});
    start();
    awaitText("Please connect to Internet");
    EXPECT_EQ(text().y(), 0) << "the plea is in view, however long the policy before it was";
    EXPECT_THAT(readTextFile("privacypolicy.ptx"), HasSubstr("First"));
}

TEST_F(PolicyPanel, IsAskedForFiveMoreTimesWhileThereIsNone) {
    startAt("");
    // The file exists but holds no usable policy, which counts as having none.
    game->platform().files.write(platform::Folder::ApplicationStorage, "ovik/privacypolicy.ptx",
                                 "\x7F\x7F cut");
    game->tick(240);
    EXPECT_EQ(game->logged("[errorPrivacyLoad]:"), 1);
    game->tick(2);
    EXPECT_EQ(game->logged("[errorPrivacyLoad]:"), 2);
    // Time enough for seven more rounds, yet the errors stop at 6: the first request and five
    // repeats.
    game->tick(240 * 7);
    EXPECT_EQ(game->logged("[errorPrivacyLoad]:"), 6);
}

}  // namespace
}  // namespace privacy
