#pragma once

#include <map>

#include <gmock/gmock.h>

#include "shell/GameMain.h"
#include "support/Player.h"

namespace shell {

using Calls = std::vector<std::string>;

struct FakeAds : Ads {
    bool isSupported() override { return true; }
    void showInterstitialAd(AdOverlay overlay) override { requests.push_back(overlay); }
    void setVisibility(bool shown) override { bannerShown = shown; }

    std::vector<AdOverlay> requests;
    bool bannerShown = true;
};

/// The real shell, played by pointer. The ads only take notes, once `withAds` is called.
class ShellTest : public testing::Test {
protected:
    void withAds() { engine::provide<Ads>(ads); }

    void reachPlayPage() {
        player.start();
        player.waitUntilPressable(playButton);
    }

    void reachMenu() {
        reachPlayPage();
        player.tap(playButton);
        raise(ads, Ads::FAILED_LOAD);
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

    void leaveApp() { player.runtime().notify(engine::events::deactivate); }
    void returnToApp() { player.runtime().notify(engine::events::activate); }

    std::string screen() { return player.clip("root").currentLabel(); }
    int loops(std::string_view sound) { return player.count("sound", sound) - player.count("stop", sound); }
    int musicLoops() { return loops("bgsound"); }
    bool resumeShown() { return player.shown("leaveui.resume_ui"); }
    bool exitShown() { return player.shown("leaveui.leave_ui"); }

    static constexpr std::string_view playButton = "root.title_mc.btnPlay";

    FakeAds ads;
    support::Player player;
};

}  // namespace shell
