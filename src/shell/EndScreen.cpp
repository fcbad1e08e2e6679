#include "shell/EndScreen.h"

#include "engine/Runtime.h"
#include "halvane/construct/Halvane.h"
#include "props/Buttons.h"
#include "props/Sparkles.h"
#include "shell/Frames.h"
#include "shell/GameMain.h"
#include "shell/LocalizedLabel.h"

namespace shell {

using namespace engine;
using namespace props;

namespace {

constexpr double offRight = 1480;

Symbol poppingStar(int wait) {
    Timeline t("PoppingStar", 40);
    t.add(art("props/ui/star", palette::yellow))
        .from(wait)
        .scale(0.05)
        .rotate(-90)
        .key(wait + 14, Ease::Back)
        .scale(1)
        .rotate(0);
    t.stop(40);
    return t;
}

Symbol celebration() {
    Timeline stars("Stars");
    stars.add(poppingStar(2)).at(-122, 12).scale(0.9).rotate(-14);
    stars.add(poppingStar(10)).scale(1.2);
    stars.add(poppingStar(18)).at(122, 12).scale(0.9).rotate(14);

    Timeline t("EndScreenStar", 2);
    t.add("stars", stars).frame(2).at(stageWidth / 2, 70);
    t.add(twinkles({300, 130, 680, 380}, 7)).frame(2);
    t.add(confettiShower()).frame(2);
    t.stop(1);
    return t;
}

}  // namespace

void EndScreen::place(Timeline& root) {
    root.add("star_mcc", celebration()).from(frames::playPage).passive().tier(Tier::Hint);

    Timeline another("AnotherGameButtonHolder");
    another.add("another_game_btn", roundButton(Icon::Home, palette::orange, 130));
    another.script(1, [](Clip& self) {
        self.child("another_game_btn").on(events::press, game().endScreen, &EndScreen::another_game_func);
    });

    for (int frame : {frames::lastOfRecipeA, frames::lastOfRecipeB}) {
        const auto add = [&](std::string name, Symbol symbol, Point waitingPlace) {
            root.add(std::move(name), std::move(symbol)).frame(frame).at(waitingPlace).tier(Tier::Controls);
        };
        add("halvane_mc", make<halvane::construct::Halvane>(236.0, 400.0), {-400, 100});
        add("another_btn", another, {-140, 681});
        add("play_again_btn", captionedButton(Icon::Replay, palette::green, "IDS_TR_REPLAY"),
            {offRight, 556});
        add("more_btn", captionedButton(Icon::MoreGames, palette::violet, "IDS_TR_MORE_GAMES"),
            {offRight, 681});
        root.script(frame, [](Clip& self) {
            self.child("play_again_btn").on(events::press, game().endScreen, &EndScreen::play_gain_fun);
        });
    }
}

void EndScreen::celebrate() {
    game_.clip("star_mcc").gotoAndStop(2);
    game_.adPoints.reachedEndScreen();
}

void EndScreen::pla_ag_fun(recipes::Recipe recipe) {
    const bool isA = recipe == recipes::Recipe::A;
    const Point strip = isA ? Point{101, 100} : Point{123, 102};
    tween(game_.child("another_btn"), 1, {.x = 192, .y = 681});
    tween(game_.child("more_btn"), 1, {.x = 1080.55});
    tween(game_.child("play_again_btn"), 1, {.x = 1082.85}).then(*this, &EndScreen::visib_fun);
    tween(game_.child("halvane_mc"), 0.8, {.x = strip.x, .y = strip.y});
    game_.moreGames.arm(game_.child("more_btn"));
    celebrate();
    game_.child("star_mcc.stars").setX(game_.child(isA ? "cakes" : "final_cake").x());
}

void EndScreen::visib_fun() {
    game_.child("hide_mc").visible = false;
}

void EndScreen::play_gain_fun() {
    stopCelebrating();
    game_.gotoAndStop("play_page");
}

void EndScreen::another_game_func() {
    stopCelebrating();
    screen_fun();
}

void EndScreen::screen_fun() {
    game_.sound.snd_ctrl_func();
    game_.gotoAndStop("level_select");
}

void EndScreen::stopCelebrating() {
    sounds().stopAll();
    game_.clip("star_mcc").gotoAndStop(1);
}

}  // namespace shell
