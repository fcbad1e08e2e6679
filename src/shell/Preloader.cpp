#include "shell/Preloader.h"

#include "engine/Runtime.h"
#include "halvane/HalVane.h"
#include "localization/TranslateClass.h"
#include "props/Kitchens.h"
#include "props/Palette.h"
#include "shell/BootUp.h"
#include "shell/Cook.h"
#include "shell/Frames.h"

namespace shell {

using namespace engine;

namespace {

constexpr int delaycount = 4;
constexpr int totalFrameToLoad = frameRate * delaycount;
constexpr double barLeft = -298;
constexpr double barLength = 600;

Symbol loadbar() {
    Timeline t("LoadBar");
    t.add(art("shell/load_track"));
    t.add(art("shell/load_cap")).at(barLeft, 0);
    t.add("bar", art("shell/load_fill")).at(barLeft, 0);
    t.add("rider", art("shell/strawberry"));
    return t;
}

Symbol hoppingCupcakes() {
    Timeline t("ConsentLoading", 36);
    int place = 0;
    for (Color icing : {props::palette::pink, props::palette::blue, props::palette::yellow}) {
        const int jump = 2 + 8 * place;
        t.add(art("shell/cupcake", icing))
            .at(130 * (place - 1), 0)
            .scale(0.8)
            .key(jump)
            .key(jump + 7, Ease::Out)
            .by(0, -30)
            .key(jump + 14, Ease::In)
            .by(0, 30);
        ++place;
    }
    return t;
}

Symbol line(double width, Align align) {
    return textField(width, 52, {.size = 32, .color = 0x9C2F5E, .bold = true, .align = align});
}

}  // namespace

void Preloader::place(Timeline& root) {
    const auto add = [&](std::string name, Symbol symbol) -> Placement& {
        return root.add(std::move(name), std::move(symbol)).frame(frames::startUp);
    };
    add({}, props::partyTable(props::Kitchen::Layer));
    add({}, wavingCook()).at(640, 558).scale(0.9);
    add("consentLoadingMc", hoppingCupcakes()).at(640, 716);
    add("loadbar", loadbar()).at(640, 626);
    add("loading_txt", line(460, Align::Left)).at(336, 672);
    add("Loader_txt", line(140, Align::Right)).at(804, 679);
}

void Preloader::start() {
    presence_.preloaderActive = true;
    auto& LOC = localization::TranslateClass::instance();
    LOC.locText(root_.child<TextField>("loading_txt"), LOC.IDS_TR_LOADING, 1);
    fillBar(0);
    for (auto piece : {"loadbar", "loading_txt", "Loader_txt"}) root_.child(piece).visible = false;
    stage().on(events::frame, *this, &Preloader::progressing);
}

void Preloader::progressing() {
    if (!BootUp::instance().isInit()) return;
    halvane::HalVane::initByEvent();
    ++frameLoaded_;
    root_.child<TextField>("Loader_txt").setText(std::to_string(100 * frameLoaded_ / totalFrameToLoad) + "%");
    fillBar(static_cast<double>(frameLoaded_) / totalFrameToLoad);
    if (frameLoaded_ < totalFrameToLoad) return;
    stage().off(events::frame, *this);
    intervalWaitLoadGame_ = interval(1000, *this, &Preloader::doLoadGame);
}

void Preloader::fillBar(double percentage) {
    root_.child("loadbar.bar").setScale(percentage, 1);
    root_.child("loadbar.rider")
        .setPose({.x = barLeft + barLength * percentage, .rotation = 720 * percentage});
}

void Preloader::doLoadGame() {
    if (presence_.resumeOn || presence_.backgroundMode) return;
    presence_.preloaderActive = false;
    cancel(intervalWaitLoadGame_);
    root_.play();
}

}  // namespace shell
