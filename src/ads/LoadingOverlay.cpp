/*
 * Builds the overlay from a background, hopping figures, two lines of text and a progress bar, in
 * one of two looks. The constructor fills in the translated texts, and later calls find the parts
 * by the names they got in the timeline, so a name must be changed in both places.
 */
#include "ads/LoadingOverlay.h"

#include "localization/TranslateClass.h"
#include "props/Kitchens.h"
#include "props/Waiting.h"

namespace ads {

using namespace engine;

namespace {

/// Tall enough for the scripts with the tallest letters, which would otherwise be shrunk to fit.
constexpr double lineHeight = 2.2;

Symbol line(double size) {
    return textField(800, size * lineHeight, {.size = size, .color = 0x9C2F5E, .align = Align::Center});
}

/// The top left corner of a line whose middle is at `y`.
Point lineAt(double size, double y) {
    return {240, y - size * lineHeight / 2};
}

Timeline timeline(Overlay look) {
    const bool first = look == Overlay::LoadingMc;
    Timeline t(first ? "LoadingMc" : "LoadingMc3");
    t.add(props::partyTable(first ? props::Kitchen::Layer : props::Kitchen::Marble));
    t.add(first ? props::hoppingCupcakes() : props::hoppingFruit())
        .at(640, first ? 590 : 546)
        .scale(first ? 1.5 : 0.85);
    t.add("loading_txt", line(64)).at(lineAt(64, 204));
    t.add("wait_txt", line(36)).at(lineAt(36, 287));
    t.add("loadbar", make<props::LoadBar>()).at(640, 668);
    return t;
}

}  // namespace

LoadingOverlay::LoadingOverlay(Overlay look) : Clip(timeline(look)) {
    name = "loadingAd";
    setTier(Tier::Dialog);
    auto& LOC = localization::TranslateClass::instance();
    LOC.locText(child<TextField>("loading_txt"), LOC.IDS_TR_LOADING, 1, LOC.CASE_UP);
    LOC.locText(child<TextField>("wait_txt"), LOC.IDS_TR_PLEASE_WAIT, 1, LOC.CASE_LOW);
}

void LoadingOverlay::showProgress(double share) {
    child<props::LoadBar>("loadbar").fill(share);
}

void LoadingOverlay::hideBarAndTexts() {
    for (const auto piece : {"loadbar", "loading_txt", "wait_txt"}) child(piece).visible = false;
}

}  // namespace ads
