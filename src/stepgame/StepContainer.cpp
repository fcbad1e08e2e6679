/*
 * Assembles the step game as one timeline and moves it from scene to scene. The start frame jumps
 * to the fridge frame, whose script stops the container and prepares the win overlay. A scene that
 * is won calls showWin, and the press on the overlay's button then cleans up and sends NEXT_GAME
 * with the current frame.
 */
#include "stepgame/StepContainer.h"

#include "quarnel/API.h"
#include "quarnel/ShakeHelp.h"
#include "stepgame/Looks.h"
#include "stepgame/Scenes.h"
#include "stepgame/StepScene.h"
#include "stepgame/Tool.h"
#include "stepgame/WinOverlay.h"

namespace stepgame {

using namespace engine;

namespace {

/// Opens on each scene. Its halves only slide, which is cheap to paint.
Symbol openingCurtain() {
    constexpr int frames = 13;
    const Art half = art("stepgame/curtain");
    Timeline t("Curtain", frames);
    for (int side : {-1, 1}) {
        // The centres lie at a quarter and three quarters of the stage width, and each half slides
        // outwards by its own width.
        Placement& placed = t.add(half).until(frames - 1).at(stageWidth / 2 + side * stageWidth / 4, 0);
        placed.key(frames).by(side * half.box().width, 0);
    }
    return playedOnce(t);
}

}  // namespace

StepContainer::StepContainer(const Symbol& midLoadingScreen) : Clip(timeline(midLoadingScreen)) {}

Timeline StepContainer::timeline(const Symbol& midLoadingScreen) {
    Timeline t("StepContainer", finalFrame);
    addScenes(t);
    t.add("win", make<WinOverlay>()).frames(fridgeFrame, mixerFrame).hidden();
    t.add("midLoading", midLoadingScreen).frame(decorationFrame);
    const Symbol curtain = openingCurtain();
    for (int frame = fridgeFrame; frame <= decorationFrame; ++frame) t.add(curtain).frame(frame).passive();
    t.script(startFrame, [](Clip& container) { container.gotoAndStop(fridgeFrame); });
    t.script(fridgeFrame, &StepContainer::setUpOverlay);
    return t;
}

void StepContainer::setUpOverlay() {
    stop();
    // Only the fridge frame's script adds this listener, and the later scenes depend on it too.
    child("win").on(events::press, *this, &StepContainer::onOverlayPress);
    child<WinOverlay>("win").close();
}

void StepContainer::showWin() {
    child<WinOverlay>("win").open();
}

void StepContainer::onOverlayPress(Event& event) {
    // Presses elsewhere on the overlay arrive here as well and must not end the scene.
    if (event.target->name != "nextBtn") return;
    child<WinOverlay>("win").close();
    // The scene is silenced and detached before the message goes out, while it can still be found
    // under its name.
    if (auto* scene = find<StepScene>("stepMC")) scene->distory();
    Tool::stopAlls(*this);
    quarnel::ShakeHelp::getInstance().stop();
    quarnel::API::eventListener().send(quarnel::GameType::NEXT_GAME, currentFrame());
}

}  // namespace stepgame
