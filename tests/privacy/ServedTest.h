#pragma once

#include <QTemporaryDir>

#include "ConsentFixture.h"
#include "server/Server.h"
#include "shell/BootUp.h"

namespace privacy {

/// The whole game against the local server, started as often as the test likes on one data folder.
class ServedTest : public testing::Test {
protected:
    void start() { startAt(server.address()); }

    void startAt(const std::string& address) {
        game.reset();
        game.emplace(headless::Options{.dataDir = dataDir, .consentUrl = address});
        game->start();
    }

    /// Few frames and long pauses, so that the game's own patience outlasts a busy machine.
    void await(std::string_view what, const std::function<bool()>& condition) {
        for (int pause = 1; !condition(); ++pause) {
            if (pause == 140) throw std::runtime_error("waited in vain for " + std::string(what));
            game->waitRealTime(std::min(pause * 4, 200));
            game->tick();
        }
    }

    void awaitPopup() {
        await("a popup", [&] { return game->popupOpen(); });
    }

    void awaitLog(std::string_view beginning) {
        await(beginning, [&] { return game->logged(beginning) > 0; });
    }

    bool settled() { return shell::BootUp::instance().isInit(); }
    bool interestBasedAds() { return shell::BootUp::instance().isIBA(); }

    std::vector<server::Request> reports() {
        auto requests = server.requests("consent.php");
        std::erase_if(requests,
                      [](const auto& request) { return request.parameters.contains("application_id"); });
        return requests;
    }

    server::Server server;
    QTemporaryDir folder;
    std::string dataDir = folder.path().toStdString();
    std::optional<Parent> game;
};

}  // namespace privacy
