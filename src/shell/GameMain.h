#pragma once

#include "engine/TextField.h"
#include "localization/TextCase.h"
#include "recipes/Host.h"
#include "shell/AdPoints.h"
#include "shell/EndScreen.h"
#include "shell/LeaveUi.h"
#include "shell/ModeMenu.h"
#include "shell/MoreGames.h"
#include "shell/Preloader.h"
#include "shell/StepHost.h"
#include "stepgame/Host.h"

namespace shell {

/// The root: the main timeline, the way from screen to screen, and the shell's front towards the play modes.
class GameMain final : public engine::Clip, public recipes::Host, public stepgame::Host {
public:
    GameMain();

    Presence presence;
    SoundControl sound{*this};
    AdPoints adPoints{sound, presence};
    MoreGames moreGames{sound, presence};
    EndScreen endScreen{*this};

    /// Writes a label through the game's string table.
    void locTx(engine::TextField& field, std::string_view key, int maxLine, localization::TextCase toCase);

    engine::Clip& root() override { return *this; }
    void playsound(std::string_view id) override { sound.playsound(id); }
    void splsound(std::string_view id) override { sound.splsound(id); }
    void endSplsound() override { sound.endSplsound(); }
    void screenfunct(engine::Callback then) override {
        adPoints.interstitial(ads::Overlay::LoadingMc3, then);
    }
    void askForRating() override { adPoints.askForRating(); }
    void showEndScreen(recipes::Recipe recipe) override { endScreen.pla_ag_fun(recipe); }

    void btnLinkHandler() override { moreGames.btnLinkHandler(); }
    void screen_fun1() override { endScreen.play_gain_fun(); }
    void reachedEndScreen() override { endScreen.celebrate(); }

private:
    static engine::Timeline timeline();

    void startUp();
    void enterPlayPage();
    void enterMenu();
    void goto_nxt1();
    void select_fun(engine::Event& press);
    void choose(Mode mode);
    void dispatchMode();

    Preloader preloader_{*this, presence};
    StepHost stepHost_{*this};
    std::shared_ptr<LeaveUi> leaveui_;
    Mode lev_sel_var_ = Mode::None;
};

/// The root of the running game.
GameMain& game();

}  // namespace shell
