/*
 * Runs the fridge step: a press opens a door and shuts the one opened before it, things are
 * carried to their own outlines, and the seventh drop leads to the win. onsetMen() runs on frame 1
 * and wires the presses, the drops and a frame listener. The open door, curMen, links the rest:
 * onKai() sets it, and advise() reads it to choose between pointing at a door and at a thing.
 */
#include "stepgame/fridge/FridgeScene.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "props/Kitchens.h"
#include "quarnel/MusicController.h"
#include "stepgame/Arming.h"
#include "stepgame/SteadyHint.h"
#include "stepgame/fridge/FridgeParts.h"

namespace stepgame {

using namespace engine;
using namespace props;
using quarnel::music;

namespace {

constexpr std::array<const char*, fridge::doorCount> menArr{"men1", "men2", "men3"};

/// The door behind which an item waits.
int doorOf(const Node& item) {
    // Judges by the y on the shelf, so it does not suit a thing being carried. The borders lie 90
    // above the middle of the next door, at y 302 and 492: a thing at y 400 passes the first and
    // gives door 2.
    int door = 1;
    while (door < fridge::doorCount && item.y() > fridge::doorMiddle(door + 1).y - 90) ++door;
    return door;
}

}  // namespace

FridgeScene::FridgeScene()
    : StepScene(timeline(), {.dropSound = "Dian",
                             .dropFillsTarget = true,
                             .hintsStopOnDrop = SceneSettings::HintsStop::Never,
                             .sounds = {"Taifeng", "Bingxiang", "Tan", "BiChao", "Xiao", "win2"}}) {}

Timeline FridgeScene::timeline() {
    Timeline t("FridgeScene");
    t.add(kitchenRoom(Kitchen::Pancake));
    t.add(art("stepgame/fridge/wall")).at(940, 180);
    t.add(art("stepgame/fridge/table")).at(fridge::tablePlace);
    t.add(art("stepgame/fridge/body")).at(fridge::bodyPlace);
    int number = 0;
    for (const fridge::Grocery& grocery : fridge::groceries()) {
        ++number;
        t.add(numbered("b", number), fridge::place(grocery.look)).at(grocery.onTable());
        t.add(numbered("a", number), item(grocery.look, {116, 150})).at(grocery.onShelf());
    }
    // Added after the things, so that the doors cover them; the hand comes last and lies above
    // both.
    for (const char* name : menArr) {
        t.add(name, fridge::door(numberOf(name))).at(fridge::doorMiddle(numberOf(name)));
    }
    t.add("hand", make<SteadyHint>());
    t.script(1, &FridgeScene::onsetMen);
    return t;
}

void FridgeScene::onsetMen() {
    cur = 0;
    // Has to match the length of groceries(), as the loop below looks up a1 to a7 and b1 to b7 by
    // name.
    tot = 7;
    for (const char* name : menArr) {
        Clip& door = clip(name);
        door.childrenTakePointer = false;
        door.handCursor = true;
        door.gotoAndStop(1);
        door.on(events::press, *this, &FridgeScene::onKai);
    }
    for (int number = 1; number <= tot; ++number) {
        Clip& place = clip(numbered("b", number));
        place.gotoAndStop(1);
        place.childrenTakePointer = false;
        onOneTargetDownUp(numbered("a", number), {}, place.name, {}, [this] { callBack2(); });
    }
    // Called once directly, so that the hand is right before the first frame event.
    advise();
    stage().on(events::frame, *this, &FridgeScene::advise);
}

void FridgeScene::onKai(Event& press) {
    // Frame 1 comes first, since swingShut() needs the leaf that is there. A press on the open
    // door sends it to 1 and then back to 2, so it opens anew.
    if (curMen) {
        curMen->gotoAndStop(1);
        fridge::swingShut(*curMen);
    }
    music().restart("Bingxiang");
    curMen = &clip(press.currentTarget->name);
    curMen->gotoAndStop(2);
}

void FridgeScene::callBack2() {
    // The test for equality starts the win once, on the seventh drop. The delay leaves time for
    // the last landing.
    if (++cur == tot) delay(1000, *this, &FridgeScene::first_dely);
}

void FridgeScene::first_dely() {
    music().play("win2", 1);
    showWin();
}

void FridgeScene::advise() {
    const int openDoor = curMen ? numberOf(curMen->name) : 0;
    const Node* carried = stage().carried();
    const Node* wanted = carried;
    // Counting down lets the lowest number win, with things behind the open door preferred. With
    // door 2 open and all seven left, the choice goes from a7 down to a4 and stays there, as a3 to
    // a1 are behind door 1. With no door open, openDoor is 0 and matches none, so a1 is chosen.
    for (int number = tot; number > 0 && !carried; --number) {
        const Node& item = child(numbered("a", number));
        const bool better = !wanted || doorOf(item) == openDoor || doorOf(*wanted) != openDoor;
        if (item.visible && better) wanted = &item;
    }

    auto& hand = child<SteadyHint>("hand");
    // Nothing is carried and no visible thing is left.
    if (!wanted) return hand.hide();

    const Point place = child(numbered("b", numberOf(wanted->name))).position();
    if (carried) {
        hand.arrow(place - Point{0, 30});
    } else if (doorOf(*wanted) == openDoor) {
        hand.drag(wanted->position(), place);
    } else {
        // 150 to the right of the middle, on the side away from the hinge.
        hand.tap(fridge::doorMiddle(doorOf(*wanted)) + Point{150, 0});
    }
}

}  // namespace stepgame
