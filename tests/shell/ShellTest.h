/*
 * Holds the fixture on which the shell tests build: a player that runs the game, scripted ads that
 * can be attached to it, and steps that lead to a given screen. The reach steps build on one
 * another, from the play page to the menu to a mode, and each starts the player, so a test uses
 * one of them once.
 */
#pragma once

#include <map>

#include <gmock/gmock.h>

#include "players/Player.h"
#include "shell/GameMain.h"
#include "support/ScriptedAds.h"

namespace shell {

using AdNotice = platform::AdService::Notice;
using Calls = std::vector<std::string>;

/// The real shell, played by pointer. There are no ads until `withAds` is called.
class ShellTest : public testing::Test {
protected:
    void withAds() { player.platform().ads = &ads; }

    void reachPlayPage() {
        player.start();
        player.waitUntilPressable(playButton);
    }

    void reachMenu() {
        reachPlayPage();
        player.tap(playButton);
        // A listener exists only if ads are in use. The reported failure then ends the wait that
        // Play began.
        if (ads.listener) ads.tell(AdNotice::Error);
        player.waitForLabel("level_select");
    }

    void reachMode(int mode) {
        reachMenu();
        player.tap("root.lev" + std::to_string(mode));
    }

    void run(const std::function<void()>& code) { player.runtime().run(code); }

    void raise(engine::Dispatcher& service, std::string_view event) {
        run([&] { service.dispatch(event); });
    }

    void closeInterstitial() {
        // The notice is sent only once the interstitial is really up, and the tick lets the game
        // act on it.
        player.waitUntil("an interstitial", [&] { return player.shown("transitionRec"); });
        ads.tell(AdNotice::Closed);
        player.tick();
    }

    void leaveApp() { player.runtime().notify(engine::events::deactivate); }
    void returnToApp() { player.runtime().notify(engine::events::activate); }

    std::string screen() { return player.clip("root").currentLabel(); }
    // Starts less stops over the whole run: two starts and one stop give 1, and two loops at once
    // would give 2.
    int loops(std::string_view sound) { return player.count("sound", sound) - player.count("stop", sound); }
    int musicLoops() { return loops("bgsound"); }
    bool resumeShown() { return player.shown("leaveui.resume_ui"); }
    bool exitShown() { return player.shown("leaveui.leave_ui"); }

    static constexpr std::string_view playButton = "root.title_mc.btnPlay";

    // Declared before the player, so it is destroyed after it and the address given to the
    // platform stays valid.
    support::ScriptedAds ads;
    players::Player player;
};

}  // namespace shell
