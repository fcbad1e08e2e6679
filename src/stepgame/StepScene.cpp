/*
 * Runs a scene's interactions as a cycle: a script arms one, which stops the timeline and adds
 * listeners, and success removes them and plays on to the next script. Presses and hovers succeed
 * in onPlay1, swipes in onCheck. A stir instead steps the scene through onMT until a script calls
 * removelv3333. Swipes and stirs share curSound, so the later arming replaces the sound of the
 * earlier one. distory ends whatever is still armed.
 */
#include "stepgame/StepScene.h"

#include "engine/Runtime.h"
#include "quarnel/MusicController.h"
#include "quarnel/ShakeHelp.h"
#include "stepgame/StepContainer.h"
#include "stepgame/Tool.h"

namespace stepgame {

using namespace engine;
using quarnel::music;
using quarnel::ShakeHelp;

StepScene::StepScene(Timeline timeline, SceneSettings settings)
    : Clip(std::move(timeline)), settings_(std::move(settings)) {}

void StepScene::onGoToTimeline(const std::string& button, bool hover) {
    stop();
    Node& armed = child(button);
    armed.handCursor = true;
    armed.on(hover ? events::move : events::press, *this, &StepScene::onPlay1);
    swingCursor();
    restart(settings_.tapRestarts);
}

void StepScene::onPlay1(Event& event) {
    music().restart("Tan");
    Node& button = *event.currentTarget;
    // Both events are removed because the handler does not know which of them the arming chose.
    button.off(events::press, *this, &StepScene::onPlay1);
    button.off(events::move, *this, &StepScene::onPlay1);
    if (auto* clip = dynamic_cast<Clip*>(&button); clip && clip->totalFrames() > 1) clip->gotoAndStop(2);
    stopHintsAndPlay();
}

void StepScene::moveObj(const std::string& sound) {
    curSound = sound;
    stop();
    tipArr = {"aa", "hit"};
    for (const std::string& name : tipArr) {
        // Passing a waypoint makes it ignore the pointer, so a new swipe has to switch that back
        // on.
        child(name).takesPointer = true;
        child(name).on(events::move, *this, &StepScene::onMoveTT);
    }
    carryCursor();
    stage().on(events::frame, *this, &StepScene::onCheck);
}

void StepScene::onMoveTT(Event& event) {
    Node& waypoint = *event.currentTarget;
    // Only the front of the list counts: touching hit before aa changes nothing, and hit keeps its
    // listener for a later pass.
    if (tipArr.empty() || waypoint.name != tipArr.front()) return;
    waypoint.off(events::move, *this, &StepScene::onMoveTT);
    waypoint.ignorePointer();
    tipArr.erase(tipArr.begin());
}

void StepScene::onCheck() {
    if (!tipArr.empty()) return;
    music().restart(curSound);
    // Without this the frame listener would find the list empty again on the next tick and play on
    // once more.
    removeMoveObj();
    stopHintsAndPlay();
}

void StepScene::removeMoveObj() {
    stage().off(events::frame, *this, &StepScene::onCheck);
    Tool::removeArr(tipArr);
}

void StepScene::lv33(int firstFrame, int lastFrame, const std::string& sound) {
    stop();
    ini_line = firstFrame;
    tot_line = lastFrame;
    curSound = sound;
    child("g").handCursor = true;
    swingCursor();
    lv3333();
}

void StepScene::lv3333() {
    Tool::stopTip(*this);
    // Heard on the scene rather than the stage, so that a finger on a dialog above it stirs nothing.
    on(events::move, *this, &StepScene::onMT);
    // onRUN switches between frames 1 and 2, so a held clip of any other length is left alone.
    if (const Clip* cursor = find<Clip>("gensui"); cursor && cursor->totalFrames() == 2) {
        stage().on(events::frame, *this, &StepScene::onRUN);
    }
}

void StepScene::onMT(Event& event) {
    const int draw = static_cast<int>(engine::random() * 100);
    // With draws spread evenly over 0 to 99, the 17 multiples of 6 pass, so about one move in six
    // over the area steps the scene.
    if (draw % 6 != 0 || !child("g").shapeContains(event.position)) return;
    if (!curSound.empty() && !music().getActiveChannel(curSound)) music().play(curSound, 1);
    nextFrame();
}

void StepScene::onRUN() {
    clip("gensui").gotoAndStop(child("g").shapeContains(stage().pointer()) ? 2 : 1);
}

void StepScene::removelv3333() {
    // The listeners go first, so that moves during the pause of 250 no longer step the scene.
    stopStirring();
    music().stop(curSound);
    ShakeHelp::getInstance().stop();
    pauseAfterStir_ = delay(250, *this, &StepScene::play);
}

void StepScene::stopStirring() {
    off(events::move, *this, &StepScene::onMT);
    stage().off(events::frame, *this, &StepScene::onRUN);
}

void StepScene::showWin() {
    stop();
    ancestor<StepContainer>()->showWin();
}

void StepScene::distory() {
    Tool::stopAlls(*this);
    Tool::removeEff();
    removeMoveObj();
    stopStirring();
    // A pause still running would otherwise call play on a scene that has been left.
    cancel(pauseAfterStir_);
    endDrag();
    stage().stopDrag();
    ShakeHelp::getInstance().stop();
    for (const std::string& sound : settings_.sounds) music().stop(sound);
}

Node* StepScene::carryCursor() {
    Node* cursor = find("gensui");
    if (!cursor) return nullptr;
    // The carried thing lies under the pointer and would otherwise catch the presses and moves
    // meant for what is beneath it.
    cursor->ignorePointer();
    stage().startDrag(*cursor);
    return cursor;
}

void StepScene::swingCursor() {
    if (Node* cursor = carryCursor()) ShakeHelp::getInstance().setShakeData(*cursor);
}

void StepScene::setShown(std::string_view childName, bool shown) {
    if (Node* found = find(childName)) found->visible = shown;
}

void StepScene::restart(const std::vector<std::string>& hints) {
    for (const std::string& hintName : hints) {
        if (Clip* hint = find<Clip>(hintName)) hint->gotoAndPlay(1);
    }
}

void StepScene::stopHintsAndPlay() {
    Tool::stopTip(*this);
    play();
}

}  // namespace stepgame
