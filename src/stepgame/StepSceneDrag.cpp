/*
 * Runs a drag from its arming to its end. onOneTargetDownUp stops the scene, stores the drop test
 * and the callback and waits for a press. ond2 then notes where the carried node came from and
 * hands it to the stage, and onE runs the drop test on each stage frame. A hit goes through
 * endDrag to afterDrop, while a release goes through endDrag alone and leaves the item armed.
 * curMC is set just while something is carried, and gensuiMC tells whether that is a follower or
 * the item itself.
 */
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "quarnel/MusicController.h"
#include "quarnel/ShakeHelp.h"
#include "stepgame/StepScene.h"
#include "stepgame/Tool.h"

namespace stepgame {

using namespace engine;
using quarnel::ShakeHelp;

namespace {

void showFrame(Node& node, int frame) {
    if (auto* clip = dynamic_cast<Clip*>(&node)) clip->gotoAndStop(frame);
}

}  // namespace

void StepScene::onOneTargetDownUp(const std::string& item, const std::string& follower,
                                  const std::string& target, DropTest dropTest, std::function<void()> done) {
    // Without a test of its own the drag uses onHitFunction, which looks for the pointer inside
    // the target's shape.
    callHitFun = dropTest ? std::move(dropTest) : [this](Point pointer) { onHitFunction(pointer); };
    callBack = std::move(done);
    stop();
    if (Node* found = follower.empty() ? nullptr : find(follower)) {
        found->ignorePointer();
        found->handCursor = true;
    }

    Node& armed = child(item);
    if (settings_.readyLook) showFrame(armed, 2);
    armed.childrenTakePointer = false;
    armed.takesPointer = armed.handCursor = armed.visible = true;
    // The names are copied into the handler, because the string parameters may be gone by the time
    // of the press.
    armed.on(events::press, *this, [this, names = ArmedItem{target, follower}](Event& event) {
        ond2(*event.currentTarget, names);
    });
    setTipShadow(item, true);
    restart(settings_.dragRestarts);
}

void StepScene::showCarrying(bool carrying) {
    for (const std::string& hint : settings_.grabHints) setShown(hint, !carrying);
    setShown("tip2", carrying);
}

// Waiting is the opposite of carrying: the grab hints and the item's shadow show together, and
// `tip2` is hidden.
void StepScene::setTipShadow(const std::string& item, bool waiting) {
    showCarrying(!waiting);
    setShown(item + "_shadow", waiting);
}

void StepScene::ond2(Node& item, const ArmedItem& armed) {
    curMC = &item;
    gensuiName2 = item.name;
    curItem = numberOf(item.name);
    curName = armed.hitnames;
    // If the follower is not found, this is null as well and the item itself is dragged.
    gensuiMC = armed.gensuiNNNN.empty() ? nullptr : find(armed.gensuiNNNN);
    setTipShadow(gensuiName2, false);

    Node& carried = gensuiMC ? *gensuiMC : item;
    // Place and depth have to be read before raise() and startDrag(), since endDrag puts them
    // back.
    gensuiX = carried.x();
    gensuiY = carried.y();
    Index = carried.depth();
    if (!gensuiMC) {
        item.takesPointer = false;
        // An item that still sways from the last try must come upright before its angle is remembered.
        ShakeHelp::getInstance().setShakeData(item);
        rottt = item.rotation();
        if (auto* clip = dynamic_cast<Clip*>(&item)) clip->stop();
    }
    carried.raise();
    stage().startDrag(carried);
    stage().on(events::release, *this, &StepScene::onu2);
    stage().on(events::frame, *this, &StepScene::onE);
}

// The finger need not lift for a drop, because the test runs while the drag goes on.
void StepScene::onE() {
    // The test may arm the next drag, which replaces it.
    const DropTest test = callHitFun;
    test(stage().pointer());
}

void StepScene::onHitFunction(Point pointer) {
    Node* target = find(curName);
    if (!curMC || !target || !target->shapeContains(pointer)) return;

    quarnel::music().restart(settings_.dropSound);
    if (settings_.dropFillsTarget) showFrame(*target, 2);
    Node& item = *curMC;
    item.off(events::press, *this);
    item.takesPointer = false;
    // An item that was carried itself vanishes into the target. One with a follower stays in view,
    // on its first frame. Both lines need gensuiMC, which endDrag clears.
    item.visible = static_cast<bool>(gensuiMC);
    if (gensuiMC) showFrame(item, 1);
    // The drag is closed before afterDrop, whose callback may arm the next one and set its hints.
    endDrag();
    ShakeHelp::getInstance().stop();
    afterDrop();
}

void StepScene::afterDrop() {
    using enum SceneSettings::HintsStop;
    if (Node* tip = find("tip"); tip && settings_.dropFadesTip) tip->setAlpha(0);
    const auto rule = settings_.hintsStopOnDrop;
    if (rule == Always || (rule == WithoutCallback && !callBack)) Tool::stopTip(*this);

    // The copy keeps the function alive if it arms another drag and so replaces callBack while it
    // runs.
    if (const auto done = callBack) {
        done();
    } else {
        playFromNextFrame();
    }
}

void StepScene::onu2() {
    // Undoes what ond2 did to the item, so that it can be grabbed again. It must come before
    // endDrag, which clears curMC.
    if (curMC) curMC->takesPointer = true;
    endDrag();
}

void StepScene::endDrag() {
    stage().off(events::release, *this, &StepScene::onu2);
    stage().off(events::frame, *this, &StepScene::onE);
    if (!curMC) return;

    setTipShadow(gensuiName2, true);
    stage().stopDrag();
    (gensuiMC ? gensuiMC : curMC)->setPosition({gensuiX, gensuiY});
    // Depth and rotation go back to an item that was dragged itself; a follower gets just its
    // position back.
    if (!gensuiMC) {
        curMC->setDepth(Index);
        curMC->setRotation(rottt);
    }
    curMC = gensuiMC = nullptr;
}

}  // namespace stepgame
