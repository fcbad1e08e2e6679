#pragma once

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "halvane/HalVane.h"
#include "halvane/Host.h"
#include "players/Player.h"
#include "server/Server.h"

namespace halvane {

using nlohmann::json;
using Texts = std::vector<std::string>;

inline const std::string gameKey = "0123456789abcdef0123456789abcdef";

/// The SDK on a bare stage, over real HTTP and real files. Routes are named without "index.php?r=".
class SdkTest : public testing::Test, public engine::Tracked, private Host {
protected:
    SdkTest() { relaunch(); }

    /// A new run of the app on the same disk; the SDK has not started yet.
    void relaunch();
    void start(int bannerVersion = 2, int bannerAlign = 0);
    /// Returns on the first frame after the start, with the authentication reply handled.
    void startAndAuthenticate(int bannerVersion = 2, int bannerAlign = 0);
    void run(const std::function<void()>& code) { player->runtime().run(code); }
    void notify(std::string_view notice) { player->runtime().notify(notice); }

    /// Lets real time pass, and no game time, until the game's requests have been answered.
    void settle() { player->waitForReplies(); }
    /// The same, and then the frame in which the replies arrive.
    void deliver();
    /// The query and form of each request that the route has had, as they were sent.
    Texts sent(const std::string& route);
    Texts happened(std::string_view kind);
    void answer(const std::string& route, const json& reply);

    // Game n is in campaign 10 n.
    json listed(int number, const json& changes = json::object());
    json list(int count);
    json bannerSet(const std::vector<int>& numbers);
    /// Three listed games and the banner set 1, 2, 3, but for the changes.
    void authenticateWith(const json& changes);

    void openList() { run(HalVane::showMoreGamesApp); }
    bool listOpen() { return player->shown("moreGames"); }
    static std::string row(int number) { return "moreGames.holder.rows.row" + std::to_string(number); }
    /// Of the rows that show a game, from the top.
    Texts titles();
    bool hasIcon(int rowNumber) {
        return player->shown(row(rowNumber)) && !player->shown(row(rowNumber) + ".ico.skeleton");
    }
    void waitForIcons(int rows);
    std::string text(const std::string& path) {
        return player->stage().child<engine::TextField>(path).text();
    }

    platform::Files& files() { return player->platform().files; }
    platform::Stores& stores() { return player->platform().stores; }

    bool adsAllowed = true;
    std::optional<std::string> adId = "device-7";
    /// The facade's events so far.
    Texts raised;
    server::Server server;
    std::string publisherUrl = server.address();
    QTemporaryDir disk;
    std::optional<players::Player> player;

private:
    bool isIBA() const override { return adsAllowed; }
    std::optional<std::string> advertiserId() const override { return adId; }
};

}  // namespace halvane
