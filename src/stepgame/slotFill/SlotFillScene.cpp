/*
 * Runs the three working phases: ladling batter into the cups, colouring them, and cooking on the
 * hot plates. Each phase has an init method that a frame script calls; it stops the timeline, arms
 * the targets and resets the counters, and the phase ends by playing on or jumping to the last
 * frame. In the first two, isPlay lets one cup work at a time and cur counts the finished ones. In
 * the last two, the held item passes from the list through temobj into enemyList.
 */
#include "stepgame/slotFill/SlotFillScene.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "stepgame/Fillings.h"
#include "stepgame/lists/ItemCursor.h"
#include "stepgame/slotFill/Cups.h"
#include "stepgame/slotFill/Slot.h"
#include "stepgame/slotFill/StationRow.h"
#include "stepgame/slotFill/Worktop.h"

namespace stepgame {

using namespace engine;
using namespace slotFill;

namespace {

constexpr int tot = colourCount;
/// A pointer that came to rest on a dish too early makes no further move, so a press counts as well.
constexpr std::string_view touches[] = {events::move, events::press};

}  // namespace

SlotFillScene::SlotFillScene() : StepScene(timeline(), {.dropFadesTip = false}) {
    stage().on(events::frame, *this, &SlotFillScene::guide);
}

Timeline SlotFillScene::timeline() {
    Timeline t = worktop();
    t.script(fillFrame, &SlotFillScene::init1);
    t.script(colourFrame, &SlotFillScene::init2);
    t.script(cookFrame, &SlotFillScene::init3);
    t.stop(lastFrame);
    t.script<SlotFillScene>(lastFrame, [](auto& scene) { delay(1000, scene, &SlotFillScene::sec_fun); });
    return t;
}

void SlotFillScene::distory() {
    // The listeners on the stage are not on the scene's own nodes, so they are taken off here.
    StepScene::distory();
    stage().off(events::frame, *this);
}

void SlotFillScene::armSlots(const char* group, void (SlotFillScene::*onMove)(Event&)) {
    stop();
    isPlay = false;
    cur = 0;
    child(group).takesPointer = false;
    for (const auto& slot : child(group).children()) {
        // The slot itself has to be the target, since its name tells the handlers which item it
        // is.
        slot->childrenTakePointer = false;
        slot->handCursor = true;
        for (auto type : touches) slot->on(type, *this, onMove);
    }
}

// Both a move and a press can reach the same slot; the second finds the lock closed or the slot no
// longer idle. A node that is not a Clip makes the cast throw std::bad_cast.
bool SlotFillScene::occupy(Node& node) {
    auto& slot = dynamic_cast<Clip&>(node);
    if (isPlay || slot.currentFrame() != idle) return false;
    isPlay = true;
    slot.gotoAndStop(busy);
    slot.raise();
    return true;
}

void SlotFillScene::init1() {
    armSlots("conter", &SlotFillScene::onDown);
    carryCursor();
    guide();
}

void SlotFillScene::onDown(Event& event) {
    if (!occupy(*event.currentTarget)) return;
    setShown("gensui", false);
    clip("bowl").play();
    delay(ladlingMilliseconds, *this, [this] {
        // After the last cup the lock stays closed and the ladle hidden while the timeline moves
        // on; the next armSlots opens the lock again.
        if (++cur == tot) return play();
        isPlay = false;
        setShown("gensui", true);
    });
}

void SlotFillScene::init2() {
    armSlots("conter1", &SlotFillScene::onDlist2);
    openList();
}

void SlotFillScene::onDlist2(Event& event) {
    Node& slot = *event.currentTarget;
    // The order matters: occupy closes the lock and starts the slot, so it must not be asked
    // before the held item is known to match.
    if (!cursor().holds(numberOf(slot.name)) || !occupy(slot)) return;
    placeHeldItem();
    delay(colouringMilliseconds, *this, [this] {
        if (++cur == tot) return closeList().then(*this, &SlotFillScene::play);
        isPlay = false;
    });
}

// There is no lock in this phase, so plates can be filled and started while others cook.
void SlotFillScene::init3() {
    stop();
    total_click = 0;
    stations().on(events::press, *this, &SlotFillScene::onDlist4);
    for (int item = 1; item <= tot; ++item) {
        for (auto type : touches) stations().spot(item).on(type, *this, &SlotFillScene::onHitD);
    }
    stage().on(events::frame, *this, &SlotFillScene::watchStations);
    openList();
}

void SlotFillScene::onHitD(Event& event) {
    const int item = numberOf(event.currentTarget->name);
    // Filled spots are refused first, because move events keep coming while the pointer rests over
    // them.
    if (stations().filled(item) || !cursor().holds(item)) return;
    placeHeldItem();
    stations().fill(item);
    if (enemyList.size() == tot) closeList();
}

void SlotFillScene::onDlist4(Event& event) {
    if (event.target->name == "btnPlay") stations().start(numberOf(event.target->parent()->name));
}

void SlotFillScene::watchStations() {
    // Each plate adds one on a single frame, as finish is true just once for it.
    for (int item = 1; item <= tot; ++item) total_click += stations().finish(item);
    if (total_click == tot) yowin();
}

void SlotFillScene::yowin() {
    // Takes off the guide as well as watchStations. Otherwise total_click would still equal tot on
    // the next frame and this would run again.
    stage().off(events::frame, *this);
    gotoAndStop(lastFrame);
}

void SlotFillScene::openList() {
    // The set counts for one phase only: colouring leaves all items in it, and cooking begins
    // again with none.
    enemyList.clear();
    carryCursor();
    Node& list = child("List");
    list.takesPointer = false;
    list.on(events::press, *this, &SlotFillScene::onDlist);
    list.setX(-300);
    tween(list, 0.5, {.x = 0});
    guide();
}

Tween& SlotFillScene::closeList() {
    return tween(child("List"), 0.5, {.x = -500});
}

void SlotFillScene::onDlist(Event& event) {
    // Copied, because turning the page replaces the list's children, and the name is still
    // compared after that.
    const std::string pressed = event.target->name;
    // Taking another item while one is held simply swaps them; update1 then shows the former one
    // in the list again.
    if (const int item = itemNumber(*event.target)) cursor().take(temobj = item);
    showCarrying(temobj != 0);
    if (pressed == "btnUp") clip("List").gotoAndStop(1);
    if (pressed == "btnDown") clip("List").gotoAndStop(2);
    update1();
}

// Has to follow each page turn as well as each pick, since the new page's tiles know nothing of
// what is held or placed.
void SlotFillScene::update1() {
    for (const auto& entry : child("List").children()) {
        if (const int item = itemNumber(*entry)) entry->visible = item != temobj && !enemyList.contains(item);
    }
}

// An item must be held, or 0 would enter the set and be counted as placed. The callers make sure
// of it with holds.
void SlotFillScene::placeHeldItem() {
    enemyList.insert(std::exchange(temobj, 0));
    cursor().clear();
    showCarrying(false);
}

ItemCursor& SlotFillScene::cursor() const {
    return child<ItemCursor>("gensui");
}

StationRow& SlotFillScene::stations() const {
    return child<StationRow>("conter2");
}

}  // namespace stepgame
