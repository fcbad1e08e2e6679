/*
 * Joins the stove, the bowls and the moulds into one timeline of 478 frames and runs the one part
 * that has no fixed order. On bowlsFrame the timeline halts until all seven bowls are coloured: a
 * click sets a bowl dripping, and a check on each frame notices when the dripping is over.
 */
#include "stepgame/sevenBowls/SevenBowlsScene.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "props/Kitchens.h"
#include "quarnel/MusicController.h"
#include "stepgame/Arming.h"
#include "stepgame/Fillings.h"
#include "stepgame/sevenBowls/JellyBowls.h"
#include "stepgame/sevenBowls/Moulds.h"
#include "stepgame/sevenBowls/Stove.h"

namespace stepgame {

using namespace engine;
using namespace sevenBowls;
using quarnel::music;

SevenBowlsScene::SevenBowlsScene()
    : StepScene(timeline(),
                {.dragRestarts = {"tip", "tip2"}, .tapRestarts = {"tip", "tip2"}, .sounds = {"Yeti"}}) {}

// Static, because the constructor calls it to build the base class, before the members of this
// class exist.
Timeline SevenBowlsScene::timeline() {
    Timeline t("SevenBowlsScene", 478);
    t.add(props::kitchenCounter(props::Kitchen::Pancake));
    addStove(t);
    t.script(bowlsFrame, &SevenBowlsScene::armBowls);
    for (int frame : {bowlsFrame + 1, firstLadleFrame})
        t.script(frame, [](Clip&) { music().stopAllSound(); });
    addJellyBowls(t);
    addMoulds(t);
    winOn(t, t.frameCount());
    return t;
}

void SevenBowlsScene::armBowls() {
    stop();
    // Starts afresh each time the frame is reached, so bowls from an earlier run do not count.
    total = 0;
    for (int item = 1; item <= colourCount; ++item) {
        Node& bowl = child(numbered("bow_", item));
        bowl.handCursor = true;
        bowl.on(events::click, *this, &SevenBowlsScene::onBowlClick);
    }
    stage().on(events::frame, *this, &SevenBowlsScene::watchBowls);
}

void SevenBowlsScene::onBowlClick(Event& event) {
    auto& bowl = dynamic_cast<Clip&>(*event.currentTarget);
    // The listener goes first, so a second click cannot start the dripping again.
    bowl.off(events::click, *this);
    bowl.handCursor = false;
    bowl.gotoAndStop(busy);
    setShown(numbered("tip_", numberOf(bowl.name)), false);
}

void SevenBowlsScene::watchBowls() {
    for (int item = 1; item <= colourCount; ++item) {
        Clip& bowl = clip(numbered("bow_", item));
        const Clip* dripping = bowl.find<Clip>("secondMC");
        // A bowl that is idle or done has no such child and is passed over, so each one is counted
        // once.
        if (!dripping || dripping->currentFrame() < dripping->totalFrames()) continue;
        bowl.gotoAndStop(done);
        ++total;
    }
    if (total < colourCount) return;
    // Without this the check would go on after the count is full, and stop the sound on every
    // later frame.
    stage().off(events::frame, *this, &SevenBowlsScene::watchBowls);
    music().stopAllSound();
    play();
}

void SevenBowlsScene::distory() {
    // The listener sits on the stage and not on the scene, so it has to be taken off before the
    // scene goes.
    stage().off(events::frame, *this, &SevenBowlsScene::watchBowls);
    StepScene::distory();
}

}  // namespace stepgame
