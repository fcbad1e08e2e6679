/*
 * Checks the cookie bar against a test server: when the server is asked, when the bar shows and
 * what its link fetches. A test sets the reply for the route, starts the game, waits for the
 * consent popup and then calls EUzone, which sends the question. Replies come in real time, so the
 * tests await a request, a log entry or the bar.
 */
#include <nlohmann/json.hpp>

#include "ServedTest.h"

namespace privacy {
namespace {

constexpr const char* route = "cookie.privacy.php";

class CookieBar : public ServedTest {
protected:
    void startBar() {
        start();
        awaitPopup();
        game->runtime().run([&] { PrivacyPolicy::INS().EUzone(game->clip("root")); });
    }

    void awaitBar() {
        await("the bar", [&] { return game->shown("cookieBar"); });
    }

    // Starts afresh and tells whether the bar shows. Requests are counted before the start because
    // earlier ones stay on the server's list. A bar that stays away gives no signal to await, so a
    // real pause and a tick give the reply time to take effect.
    bool barComes() {
        const auto asked = server.requests(route).size();
        startBar();
        await("the question", [&] { return server.requests(route).size() > asked; });
        game->waitRealTime(150);
        game->tick();
        return game->shown("cookieBar");
    }
};

TEST_F(CookieBar, IsDormantAndComesOnlyWhenTheServerAsks) {
    start();
    awaitPopup();
    EXPECT_TRUE(server.requests(route).empty());
    for (auto reply : {R"({"ans":false})", "{}", "[true]", "<html>"}) {
        server.answer(route, {reply});
        EXPECT_FALSE(barComes()) << reply;
    }
    server.fail(route);
    startBar();
    awaitLog("[errorPrivacyEUzone]:");
}

TEST_F(CookieBar, OkayHidesItForGood) {
    startBar();
    awaitBar();
    game->tap("cookieBar.btnOk");
    EXPECT_FALSE(game->shown("cookieBar"));
    // barComes waits for a new request, so the server is still asked after OK; only the showing is
    // held back.
    EXPECT_FALSE(barComes());
}

TEST_F(CookieBar, FitsTheServersWordsAsPlainTextAndFetchesOnlyWebLinks) {
    std::string message = "<b>Cookies</b> &amp;";
    for (int i = 0; i < 12; ++i) message += " crumbs and more crumbs";
    for (const std::string& link : {server.address() + "more", std::string("file:///etc/passwd")}) {
        server.answer(route,
                      {nlohmann::json{{"ans", 1}, {"text_msg", message}, {"learn_more_link", link}}.dump()});
        startBar();
        awaitBar();
        std::string shown = game->textOf("cookieBar.txt");
        EXPECT_EQ(std::ranges::count(shown, '\n'), 2);
        std::ranges::replace(shown, '\n', ' ');
        EXPECT_EQ(shown, message + " Learn More");

        game->tap("cookieBar.link");
        EXPECT_TRUE(game->shown("policy"));
        if (link.starts_with("http")) awaitLog("[errorLEAR_MORE_CLICK]:");
    }
    // The last round used the file link. It leaves neither a success nor an error in the log, and
    // the single request for "more" comes from the web link before it.
    game->tick(2);
    EXPECT_EQ(game->logged("[errorLEAR_MORE_CLICK]:") + game->logged("[LEAR_MORE_CLICK]:"), 0);
    EXPECT_EQ(server.requests("more").size(), 1);
}

}  // namespace
}  // namespace privacy
