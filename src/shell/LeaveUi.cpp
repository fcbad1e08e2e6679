#include "shell/LeaveUi.h"

#include "engine/Runtime.h"
#include "halvane/HalVane.h"
#include "shell/GameMain.h"
#include "shell/LeaveUiFaces.h"

namespace shell {

using namespace engine;

namespace {

constexpr int designWidth = 1269;
constexpr int designHeight = 765;

Timeline timeline() {
    Timeline t("LeaveUi");
    t.add("veil", sheet(stageRect, 0x4A2F5E, 0.6));
    t.add("resume_ui", resumeFace());
    t.add("leave_ui", leaveFace());
    return t;
}

void showAdBanner(bool shown) {
    if (auto& adMob = game().adPoints.adMob(); adMob.isSupported()) adMob.setVisibility(shown);
}

}  // namespace

LeaveUi::LeaveUi(SoundControl& sound, Presence& presence, int uiWidth, int uiHeight)
    : Clip(timeline()), sound_(sound), presence_(presence) {
    if (uiWidth == 0)
        uiWidth = uiHeight ? designWidth * uiHeight / designHeight : static_cast<int>(stageWidth * 0.9);
    if (uiHeight == 0) uiHeight = uiWidth * designHeight / designWidth;
    widthRatio_ = static_cast<double>(uiWidth) / designWidth;
    heightRatio_ = static_cast<double>(uiHeight) / designHeight;

    name = "leaveui";
    setTier(Tier::Dialog);
    setPosition({(stageWidth - uiWidth) / 2, (stageHeight - uiHeight) / 2});
    child("veil").setPosition(position() * -1);
    for (auto face : {"resume_ui", "leave_ui"}) child(face).setScale(widthRatio_, heightRatio_);

    child("resume_ui").on(events::click, *this, &LeaveUi::resumeCallBack);
    child("leave_ui.leaveui_yes").on(events::press, *this, &LeaveUi::leave);
    child("leave_ui.leaveui_no").on(events::press, *this, &LeaveUi::closewin);
    on(events::addedToStage, *this, &LeaveUi::addStage);
    on(events::removedFromStage, *this, &LeaveUi::removeStage);
    stage().on(events::key, *this, &LeaveUi::checkKeypress);
    stage().on(events::deactivate, *this, &LeaveUi::onDeactivate);
    stage().on(events::activate, *this, &LeaveUi::onActivate);
    stage().on(events::exiting, *this, &LeaveUi::onExiting);
}

void LeaveUi::addStage() {
    const Matrix toDialog = Matrix::scaling(widthRatio_, heightRatio_);
    auto layout = halvane::construct::horizontalDesign;
    layout.strip = toDialog.map(Rect{230, 459, layout.strip.width, layout.strip.height});
    layout.container = toDialog.map(layout.container);
    layout.thumb_size *= widthRatio_;
    halvane::HalVane::show(*this, layout);
    showAdBanner(false);
}

void LeaveUi::removeStage() {
    showAdBanner(true);
}

void LeaveUi::onDeactivate() {
    presence_.backgroundMode = true;
    const bool expected = std::exchange(presence_.chartBoostInterstitial, false);
    if (!expected && !presence_.preloaderActive) displayResumeUi();
}

void LeaveUi::onActivate() {
    presence_.backgroundMode = false;
}

void LeaveUi::onExiting() {
    sound_.activateSound(false);
}

void LeaveUi::checkKeypress(Event& event) {
    if (event.key == Key::Back) event.preventDefault();
    if (event.key == Key::Back || event.key == Key::Menu) displayLeaveUi();
    if (event.key == Key::Other) sound_.activateSound(false);
}

void LeaveUi::displayResumeUi() {
    sound_.activateSound(false);
    display(Face::Resume);
}

void LeaveUi::display(Face face) {
    if (onStage()) {
        raise();
    } else {
        stage().add(shared_from_this());
    }
    child("resume_ui").visible = presence_.resumeOn = face == Face::Resume;
    child("leave_ui").visible = face == Face::Leave;
}

void LeaveUi::resumeCallBack() {
    closewin();
    sound_.activateSound(true);
}

void LeaveUi::leave() {
    outside().system.quit();
}

void LeaveUi::closewin() {
    remove();
    presence_.resumeOn = false;
}

}  // namespace shell
