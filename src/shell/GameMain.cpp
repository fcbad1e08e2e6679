#include "shell/GameMain.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "localization/TranslateClass.h"
#include "recipes/Stages.h"
#include "shell/BootUp.h"
#include "shell/Frames.h"
#include "shell/PlayPage.h"

namespace shell {

using namespace engine;

GameMain& game() {
    return provided<GameMain>();
}

GameMain::GameMain() : Clip(timeline()) {
    name = "root";
    provide<GameMain>(*this);
    provide<recipes::Host>(*this);
    provide<stepgame::Host>(*this);
    stepHost_.startFuncclass();
}

Timeline GameMain::timeline() {
    Timeline t("GameMain", frames::lastOfRecipeB);
    t.script(frames::startUp, &GameMain::startUp);
    t.label(frames::playPage, "play_page").script(frames::playPage, &GameMain::enterPlayPage);
    t.label(frames::menu, "level_select").script(frames::menu, &GameMain::enterMenu);
    t.label(frames::dispatch, "main").script(frames::dispatch, &GameMain::dispatchMode);
    t.label(frames::stepGame, "startFrame");

    Preloader::place(t);
    placePlayPage(t);
    placeModeMenu(t);
    t.add("main", onDemand(StepHost::container)).frame(frames::stepGame);
    recipes::addStages(t);

    MoreGames::place(t);
    SoundControl::place(t);
    EndScreen::place(t);
    t.add("hide_mc", zone(stageRect)).from(frames::playPage).hidden().tier(Tier::Cover);
    return t;
}

void GameMain::locTx(TextField& field, std::string_view key, int maxLine, localization::TextCase toCase) {
    localization::TranslateClass::instance().locText(field, key, maxLine, toCase);
}

void GameMain::startUp() {
    stop();
    add(BootUp::init());
    localization::TranslateClass::instance();
    adPoints.start(BootUp::instance());
    moreGames.start();
    leaveui_ = std::make_shared<LeaveUi>(sound, presence);
    preloader_.start();
}

void GameMain::enterPlayPage() {
    adPoints.reachedPlayPage();
    sound.enterPlayPage();
    stop();
}

void GameMain::enterMenu() {
    recipes::resetRecipes();
    sound.showEffectsToggle(false);
    stop();
    choose(Mode::StepGame);
    goto_nxt1();
}

void GameMain::goto_nxt1() {
    for (auto button : {"lev1", "lev2", "lev3"})
        child(button).on(events::press, *this, &GameMain::select_fun);
}

void GameMain::select_fun(Event& press) {
    choose(static_cast<Mode>(numberOf(press.currentTarget->name)));
    gotoAndStop("main");
}

void GameMain::choose(Mode mode) {
    lev_sel_var_ = mode;
    sound.letMusicToggleMuteAll(mode == Mode::StepGame);
    child("hide_mc").visible = false;
}

void GameMain::dispatchMode() {
    sound.resetMasterVolume();
    sound.showEffectsToggle(lev_sel_var_ != Mode::StepGame);
    switch (lev_sel_var_) {
        case Mode::StepGame:
            stepHost_.reset_funccc();
            stepHost_.startFuncclass();
            return gotoAndStop("startFrame");
        case Mode::RecipeA:
            return gotoAndStop("level1");
        case Mode::RecipeB:
            return gotoAndStop("level41");
        case Mode::None:
            return;
    }
}

}  // namespace shell
