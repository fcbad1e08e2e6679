/*
 * Lets the player coat seven pancakes, from item 7 down to item 1, as they are stacked into a
 * tower. On its arming frame onlv2 stops the scene and names the wanted filling. onD fills or
 * empties the cursor, and onMove advances the coat for each move over it while the right filling
 * is held. When the coat is complete the scene plays on, and the next pancake flies over from the
 * pile. After the last one finish() shows the win.
 */
#include "stepgame/colourRub/ColourRubScene.h"

#include "props/Hints.h"
#include "props/Kitchens.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "props/Vessel.h"
#include "quarnel/DataVo.h"
#include "quarnel/MusicController.h"
#include "stepgame/Arming.h"
#include "stepgame/Fillings.h"
#include "stepgame/colourRub/CoatClip.h"
#include "stepgame/lists/ScrollList.h"
#include "stepgame/tower/Tower.h"

namespace stepgame {

using namespace engine;
using namespace props;

namespace {

constexpr int turnFrames = 10;
constexpr int lastFrame = colourCount * turnFrames + 1;
constexpr Point towerPlace{600, 576};
constexpr Point pilePlace{1090, 600};
constexpr double pileScale = 0.62;
constexpr double pauseBeforeHint = 1200;

// Item 7 is armed on frame 1, item 6 on 11 and item 1 on 61, ten frames before the end.
int armingOf(int item) {
    return 1 + (colourCount - item) * turnFrames;
}

Pose onTower(int item) {
    return pinned(tower::layerPose(item), {}, towerPlace + Point{0, tower::layerPose(item).y});
}

Pose onPile(int item) {
    return poseAt(pilePlace - Point{0, 20.0 * item}, pileScale);
}

void addPile(Timeline& t) {
    const Symbol plate = group({shadow(420, 50), art("props/vessels/plate", palette::blue)});
    t.add(plate).at(pilePlace).scale(0.8).key(armingOf(1) + 1).key(lastFrame, Ease::In).by(380, 0);
    // Item 7 lies on the tower from the start, so the pile holds 1 to 6, with 6 on top. Each
    // pancake leaves the pile after the arming frame of the item before it.
    for (int item = 1; item < colourCount; ++item)
        t.add(pancake(item)).until(armingOf(item + 1)).pose(onPile(item));
}

/// The pancake turns over in the air on its way from the pile.
void addToss(Timeline& t, int item) {
    const int first = armingOf(item + 1) + 1;
    trace(t, pancake(item), first, armingOf(item) - 1, [=](int frame) {
        // Item 6 flies on frames 2 to 10, but its way is measured from 1 to 11. The frames at both
        // ends belong to the pancake on the pile and the one that lands.
        const double way = progress(frame, first - 1, armingOf(item));
        Pose pose = between(onPile(item), onTower(item), way);
        // Where the hump is 1, the pancake is 190 higher, turned by 24 degrees and flattened to
        // 0.4 of its height.
        pose.y -= 190 * hump(way);
        pose.rotation = -24 * hump(way);
        pose.scaleY *= 1 - 0.6 * hump(way);
        return pose;
    });
}

Symbol landingPancake(int item) {
    Timeline t("LandingPancake", 9);
    squash(t.add(pancake(item)), 80);
    return playedOnce(t);
}

void addTurn(Timeline& t, int cream, int item) {
    const int frame = armingOf(item);
    const Pose layer = onTower(item);
    const Point middle{layer.x, layer.y};
    if (item < colourCount) addToss(t, item);
    // Both the bare pancake and its coat exist on the arming frame alone. From the next frame the
    // finished layer stands in for them and stays.
    t.add(landingPancake(item)).frame(frame).pose(layer);
    t.add("outMC", coatClip(item)).frame(frame).pose(layer);
    Timeline finished("StillPiece");
    finished.add(tower::spreadLayer(cream, item));
    t.add(finished).from(frame + 1).pose(layer).passive();
    t.add(wishBubble(fillingBowl(cream, item))).frame(frame).at(middle + Point{310, -160}).passive();
    t.add("tip", hintClip(listHint(item, middle))).frame(frame);
    t.add("tip2", hintClip(rubHint(260, 50))).frame(frame).at(middle);
    t.add(sparkleBurst(260)).from(frame + 1).at(middle).tier(Tier::Hint);
    // The scene stops on the frame before, so this sound is heard when the coat is complete.
    t.script(frame + 1, [](Clip&) { quarnel::music().play("win2", 1); });
}

}  // namespace

ColourRubScene::ColourRubScene() : StepScene(timeline(), {}) {}

Timeline ColourRubScene::timeline() {
    // The cream is read once, while the timeline is built, so it has to be chosen before the scene
    // is created.
    const int cream = quarnel::DataVo::instance().selectColorIndex;
    Timeline t("ColourRubScene", lastFrame);
    t.add(kitchenCounter(Kitchen::Pancake));
    t.add(tower::plainPlate()).at(towerPlace);
    t.add(shadow(480, 34)).at(towerPlace);
    addPile(t);
    // Frame 1 is also the arming frame of item 7, and onlv2 uses the list that setUp finds. So
    // setUp has to be registered before the turns.
    t.script(1, &ColourRubScene::setUp);
    for (int item = colourCount; item >= 1; --item) {
        addTurn(t, cream, item);
        t.script<ColourRubScene>(armingOf(item), [item](ColourRubScene& scene) { scene.onlv2(item); });
    }
    Placement& list = addScrollList(t, {122, -273, -410}, [=](int item) { return fillingBowl(cream, item); });
    list.key(armingOf(1) + 1).key(lastFrame, Ease::In).by(-240, 0);
    t.add("gensui", make<ItemCursor>(ItemLook([=](int item) { return loadedKnife(cream, item); })));
    t.script(lastFrame, &ColourRubScene::finish);
    return t;
}

void ColourRubScene::setUp() {
    m_list = &child("List");
    carryCursor();
}

void ColourRubScene::onlv2(int wanted) {
    curID = wanted;
    stop();
    m_list->on(events::press, *this, &ColourRubScene::onD);
    // The coat is a new clip in each turn, so its listener must be set each time.
    child("outMC.mc").on(events::move, *this, &ColourRubScene::onMove);
    cursor().clear();
    showHint();
}

void ColourRubScene::onD(Event& event) {
    // Once the right filling is in hand, presses on the list change nothing. This holds between
    // turns too, since curID and the cursor keep their values until the next onlv2.
    if (cursor().holds(curID)) return;
    if (const int item = itemNumber(*event.target)) {
        cursor().take(item);
    } else if (event.target->name.starts_with("btn")) {
        cursor().clear();
    }
    showHint();
}

void ColourRubScene::onMove(Event& event) {
    if (!cursor().holds(curID) || event.target->name != "aa") return;
    setShown("tip2", false);
    // Each move that counts starts the pause afresh, so the hint comes back when the rubbing
    // rests.
    cancel(hintAfterPause_);
    Clip& rub = clip("outMC.mc");
    rub.nextFrame();
    // A move is worth one frame. A clip of 73 frames starts on 1 and is complete on 72, which
    // takes 71 moves.
    if (rub.currentFrame() < rub.totalFrames() - 1) {
        hintAfterPause_ = delay(pauseBeforeHint, *this, &ColourRubScene::showHint);
        return;
    }
    // Further moves over the finished coat must not call play() again.
    rub.off(events::move, *this);
    rub.clip("aa").stop();
    play();
}

/// With a wrong item rubbing does nothing, so the hand goes on pointing into the list.
void ColourRubScene::showHint() {
    showCarrying(cursor().holds(curID));
}

void ColourRubScene::finish() {
    showWin();
    // The cursor is let go first, so that it fades where it is instead of following the pointer.
    stage().stopDrag();
    tween(cursor(), 0.3, {.alpha = 0});
}

void ColourRubScene::distory() {
    if (m_list) m_list->off(events::press, *this);
    // A hint still waiting for its pause must not fire into a scene that is being torn down.
    cancel(hintAfterPause_);
    StepScene::distory();
}

}  // namespace stepgame
