/*
 * Lets the player choose a cream and then pick a syrup for each of seven helpings. The timeline
 * stops on the choice frame until choose() stores the cream in DataVo, and again on the pick frame
 * of each turn. There onlv2 arms the wanted item, onD puts a pressed list item into the cursor,
 * and onuuuu judges the release. The right item on `hit` leads to onGo, which plays on to the next
 * turn.
 */
#include "stepgame/colourBowl/ColourBowlScene.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "props/Kitchens.h"
#include "quarnel/DataVo.h"
#include "stepgame/Fillings.h"
#include "stepgame/Tool.h"
#include "stepgame/colourBowl/Creams.h"
#include "stepgame/colourBowl/Helpings.h"
#include "stepgame/lists/ScrollList.h"

namespace stepgame {

using namespace engine;
using namespace colourBowl;

ColourBowlScene::ColourBowlScene() : StepScene(timeline(), {.sounds = {"Yeti"}}) {}

Timeline ColourBowlScene::timeline() {
    Timeline t("ColourBowlScene", lastFrame);
    t.add(props::kitchenCounter(props::Kitchen::Pancake));
    addCreams(t);
    t.script(choiceFrame, &ColourBowlScene::offerBowls);
    Placement& list = addScrollList(t, {110, -406, -582}, syrupBottle).from(choiceFrame + 1);
    // The list comes in from the left between frames 14 and 20, stays until the last turn ends on
    // 152 and is gone again by 165.
    list.by(-240, 0).key(Turn{colourCount}.drag(), Ease::Out).by(240, 0);
    list.key(Turn{1}.end()).key(lastFrame, Ease::In).by(-240, 0);
    addHelpings(t);
    for (int item = 1; item <= colourCount; ++item) armPick(t, item);
    t.add("gensui", make<ItemCursor>(syrupBottle));
    winOn(t, lastFrame);
    return t;
}

void ColourBowlScene::armPick(Timeline& t, int item) {
    const Turn turn{item};
    const int frame = turn.pick();
    // Zone and wish are placed on the pick frame alone, where the scene stands still: frame 27 for
    // item 7, frame 141 for item 1.
    t.add("hit", zone(helpingArea.width, helpingArea.height)).frame(frame).at(helpingPlace);
    t.add("wish", wishBubble(syrupBottle(item))).frame(frame).at(helpingPlace + Point{270, -104}).passive();
    addHints(t, frame, listHint(item, helpingPlace), helpingPlace - Point{0, 40});
    t.script<ColourBowlScene>(frame, [item](ColourBowlScene& scene) { scene.onlv2(item); });
    soundBetween(t, "Yeti", frame + 1, turn.end(), 1);
}

void ColourBowlScene::offerBowls() {
    stop();
    for (const auto& bowl : child("bowMC").children())
        bowl->on(events::click, *this, &ColourBowlScene::choose);
}

void ColourBowlScene::choose(Event& event) {
    // All bowls are released at the first click, so that a second one cannot change the choice.
    for (const auto& bowl : child("bowMC").children()) bowl->off(events::click, *this);
    quarnel::DataVo::instance().selectColorIndex = numberOf(event.currentTarget->name);
    play();
}

void ColourBowlScene::onlv2(int wanted) {
    curID = wanted;
    stop();
    m_list = &child("List");
    m_list->on(events::press, *this, &ColourBowlScene::onD);
    cursor().clear();
    carryCursor();
    showCarrying(false);
}

void ColourBowlScene::onD(Event& event) {
    const int item = itemNumber(*event.target);
    // The list keeps its listener between turns, so a press there is ignored while curID is 0. An
    // item number of 0 means that the press hit no item.
    if (!curID || !item) return;
    showCarrying(true);
    cursor().take(item);
    stage().on(events::release, *this, &ColourBowlScene::onuuuu);
}

void ColourBowlScene::onuuuu(Event& event) {
    stage().off(events::release, *this, &ColourBowlScene::onuuuu);
    // A wrong item, or a release elsewhere, just empties the cursor and brings the hints back. The
    // player can try again as often as needed.
    if (event.target->name == "hit" && cursor().holds(curID)) return onGo();
    cursor().clear();
    showCarrying(false);
}

void ColourBowlScene::onGo() {
    curID = 0;
    stage().stopDrag();
    cursor().clear();
    Tool::stopTip(*this);
    play();
}

ItemCursor& ColourBowlScene::cursor() const {
    return child<ItemCursor>("gensui");
}

void ColourBowlScene::distory() {
    // m_list is empty if the scene is torn down before the first pick.
    if (m_list) m_list->off(events::press, *this);
    stage().off(events::release, *this);
    StepScene::distory();
}

}  // namespace stepgame
