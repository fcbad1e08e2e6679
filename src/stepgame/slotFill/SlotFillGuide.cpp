/*
 * Works out where the helping hand points and which wish bubble shows, from the state of the cups,
 * the list and the hot plates. It keeps no state of its own, so it can be called at any time, and
 * on frames other than the three working ones it does nothing.
 */
#include "engine/Text.h"
#include "stepgame/Fillings.h"
#include "stepgame/SteadyHint.h"
#include "stepgame/slotFill/Cups.h"
#include "stepgame/slotFill/PagedList.h"
#include "stepgame/slotFill/Slot.h"
#include "stepgame/slotFill/SlotFillScene.h"
#include "stepgame/slotFill/StationRow.h"
#include "stepgame/slotFill/Worktop.h"

// The dishes may be served in any order, so the hand works out its advice afresh on every frame.

namespace stepgame {

using namespace engine;
using namespace slotFill;

namespace {

// Also the empty last frame of the wishes, so showing this item clears the bubble.
constexpr int noItem = colourCount + 1;

int firstItem(const std::function<bool(int)>& test) {
    int item = 1;
    while (item != noItem && !test(item)) ++item;
    return item;
}

}  // namespace

void SlotFillScene::guide() {
    if (currentFrame() == fillFrame) guideToCup();
    if (currentFrame() == colourFrame) guideFromList("conter1.a");
    if (currentFrame() != cookFrame) return;

    const int ready = firstItem([&](int item) { return stations().ready(item); });
    // A held item is to be put down first; only with free hands is a filled plate's start button
    // pointed at, before the next item in the list.
    if (temobj || ready == noItem) return guideFromList("conter2.c");
    clip("wish").gotoAndStop(noItem);
    hand().tap(fromStage(stations().startButton(ready).toStage({})));
}

SteadyHint& SlotFillScene::hand() const {
    return child<SteadyHint>("tip.gesture");
}

void SlotFillScene::guideToCup() {
    const int next =
        firstItem([&](int item) { return clip(numbered("conter.a", item)).currentFrame() == idle; });
    if (next == noItem) return hand().hide();
    // The drag from the bowl is shown just for the first cup; once that is taken, a tap on the
    // next idle one is enough.
    cur == 0 && !isPlay ? hand().drag(child("bowl").position(), cupPlace(next)) : hand().tap(cupPlace(next));
}

void SlotFillScene::guideFromList(const char* dishes) {
    const int wanted = temobj ? temobj : firstItem([&](int item) { return !enemyList.contains(item); });
    clip("wish").gotoAndStop(wanted);
    if (wanted == noItem) return hand().hide();

    const Point dish = fromStage(child(numbered(dishes, wanted)).toStage({}));
    child("tip2").setPosition(dish);
    pointInList(hand(), wayTo(child("List"), wanted), dish);
}

}  // namespace stepgame
