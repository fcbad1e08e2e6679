#include "stepgame/StepContainer.h"

#include "props/Palette.h"
#include "quarnel/API.h"
#include "quarnel/ShakeHelp.h"
#include "stepgame/Arming.h"
#include "stepgame/Scenes.h"
#include "stepgame/StepScene.h"
#include "stepgame/Tool.h"
#include "stepgame/WinOverlay.h"

namespace stepgame {

using namespace engine;

namespace {

/// Softens the change from one scene to the next.
Symbol fadingVeil() {
    constexpr int frames = 9;
    Timeline t("Veil", frames);
    t.add(sheet(stageRect, props::palette::cream)).until(frames - 1).key(frames, Ease::Out).alpha(0);
    return playedOnce(t);
}

}  // namespace

StepContainer::StepContainer(const Symbol& midLoadingScreen) : Clip(timeline(midLoadingScreen)) {}

Timeline StepContainer::timeline(const Symbol& midLoadingScreen) {
    Timeline t("StepContainer", finalFrame);
    addScenes(t);
    t.add("win", make<WinOverlay>()).frames(fridgeFrame, mixerFrame).hidden();
    t.add("midLoading", midLoadingScreen).frame(decorationFrame);
    for (int frame = fridgeFrame; frame <= decorationFrame; ++frame)
        t.add(fadingVeil()).frame(frame).passive();
    t.script(startFrame, [](Clip& container) { container.gotoAndStop(fridgeFrame); });
    t.script(fridgeFrame, &StepContainer::setUpOverlay);
    return t;
}

void StepContainer::setUpOverlay() {
    stop();
    child("win").on(events::press, *this, &StepContainer::onOverlayPress);
    child<WinOverlay>("win").close();
}

void StepContainer::showWin() {
    child<WinOverlay>("win").open();
}

void StepContainer::onOverlayPress(Event& event) {
    if (event.target->name != "nextBtn") return;
    child<WinOverlay>("win").close();
    if (auto* scene = find<StepScene>("stepMC")) scene->distory();
    Tool::stopAlls(*this);
    quarnel::ShakeHelp::getInstance().stop();
    quarnel::API::eventListener().send(quarnel::GameType::NEXT_GAME, currentFrame());
}

}  // namespace stepgame
