/*
 * Puts up the start-up screen and decides when the root may go on. After start(), progressing()
 * runs on the frame event, idles until BootUp is initialised and then fills the bar by counting
 * frames. Once it is full, a one-second interval calls doLoadGame() until the player is present,
 * and that lets the root play.
 */
#include "shell/Preloader.h"

#include "engine/Runtime.h"
#include "halvane/HalVane.h"
#include "localization/TranslateClass.h"
#include "props/Kitchens.h"
#include "props/Waiting.h"
#include "shell/BootUp.h"
#include "shell/Cook.h"
#include "shell/Frames.h"

namespace shell {

using namespace engine;

namespace {

constexpr int delaycount = 4;
// Four seconds' worth of frames. The bar shows this count, not an amount of data loaded.
constexpr int totalFrameToLoad = frameRate * delaycount;

Symbol line(double width, double height, Align align) {
    return textField(width, height, {.size = 32, .color = 0x9C2F5E, .bold = true, .align = align});
}

}  // namespace

void Preloader::place(Timeline& root) {
    const auto add = [&](std::string name, Symbol symbol) -> Placement& {
        return root.add(std::move(name), std::move(symbol)).frame(frames::startUp);
    };
    add({}, props::partyTable(props::Kitchen::Layer));
    add({}, wavingCook()).at(640, 558).scale(0.9);
    add("consentLoadingMc", props::hoppingCupcakes()).at(640, 716);
    add("loadbar", make<props::LoadBar>()).at(640, 626);
    // Tall enough for a line of Arabic script, whose font leaves much room above and below.
    add("loading_txt", line(460, 76, Align::Left)).at(336, 660);
    add("Loader_txt", line(140, 52, Align::Right)).at(804, 679);
}

void Preloader::start() {
    // Excuses deactivations while the bar fills; doLoadGame() takes it back.
    presence_.preloaderActive = true;
    auto& LOC = localization::TranslateClass::instance();
    LOC.locText(root_.child<TextField>("loading_txt"), LOC.IDS_TR_LOADING, 1);
    for (auto piece : {"loadbar", "loading_txt", "Loader_txt"}) root_.child(piece).visible = false;
    stage().on(events::frame, *this, &Preloader::progressing);
}

void Preloader::progressing() {
    // Nothing is counted before this, so a slow start-up delays the bar but does not shorten it.
    if (!BootUp::instance().isInit()) return;
    halvane::HalVane::initByEvent();
    ++frameLoaded_;
    // Multiplying before the integer division keeps the percentage: halfway gives 50, where
    // dividing first would give 0. It rounds down, so 100 appears on the last frame alone.
    root_.child<TextField>("Loader_txt").setText(std::to_string(100 * frameLoaded_ / totalFrameToLoad) + "%");
    root_.child<props::LoadBar>("loadbar").fill(static_cast<double>(frameLoaded_) / totalFrameToLoad);
    if (frameLoaded_ < totalFrameToLoad) return;
    // Without this the next frame would count past the total and start a second interval.
    stage().off(events::frame, *this);
    intervalWaitLoadGame_ = interval(1000, *this, &Preloader::doLoadGame);
}

void Preloader::doLoadGame() {
    // The interval stays alive on this return, so the check comes again a second later.
    if (presence_.resumeOn || presence_.backgroundMode) return;
    presence_.preloaderActive = false;
    cancel(intervalWaitLoadGame_);
    root_.play();
}

}  // namespace shell
