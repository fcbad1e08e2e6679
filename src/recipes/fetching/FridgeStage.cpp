/*
 * Runs the fetching of fifteen things in two sets, the first eight and then the other seven.
 * Opening a door shuts the others, and its last frame calls armItemsOf; loose things are armed
 * from the start. Each drop marks the item in state().ob and goes to inc_itm_obj_fun, which gives
 * a hint, changes the sets or ends the stage. The set change is a chain of slides with input
 * blocked from its start to its end.
 */
#include "recipes/fetching/FridgeStage.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int emptyPlace = 2;

/// The things of the present set that are still to be fetched.
std::vector<int> wantedItems() {
    // With nxt at 8 only items 1 to 8 count; from 9 on the range is 1 to 15, where the first eight
    // drop out by their flags.
    const int last = state().nxt <= firstSetItems ? firstSetItems : larderItems;
    std::vector<int> wanted;
    for (int item = 1; item <= last; ++item) {
        if (!state().ob[item]) wanted.push_back(item);
    }
    return wanted;
}

void showSilhouettes(std::string_view names, bool shown) {
    for (Node* silhouette : objectsNamed(names)) {
        dynamic_cast<Clip&>(*silhouette).gotoAndStop(shown ? 1 : silhouetteAway);
        silhouette->visible = shown;
    }
}

bool inReach(int item) {
    const Compartment* holder = compartmentOf(item);
    // A loose item has no compartment and is always in reach; the null test must come first.
    return !holder || root().clip(holder->path).currentFrame() == compartmentOpen;
}

}  // namespace

void FridgeStage::begin() {
    for (const Compartment& compartment : compartments()) {
        Node& door = root().child(compartment.path);
        door.handCursor = true;
        door.on(events::press, *this, [this, &compartment] { open(compartment); });
    }
    for (int item = 1; item <= larderItems; ++item) {
        // The loose items 11 and 13 belong to the second set but can be lifted at once. Their
        // silhouettes are still on the away frame, so there is nothing to drop them on.
        if (!compartmentOf(item)) drag.arm(taked_use_objs(item));
    }
    hintAtNext();
}

void FridgeStage::open(const Compartment& pressed) {
    Clip& door = root().clip(pressed.path);
    if (door.currentFrame() != compartmentShut) return;
    hand().hide();
    // Shuts every compartment, so at most one stands open. The pressed door is on the shut frame
    // already and starts from there.
    for (const Compartment& other : compartments()) root().clip(other.path).gotoAndStop(compartmentShut);
    door.playFromNextFrame();
}

void FridgeStage::armItemsOf(const Compartment& compartment) {
    for (int item : compartment.items) {
        if (!state().ob[item]) drag.arm(taked_use_objs(item));
    }
    hintAtNext();
}

DragMember FridgeStage::taked_use_objs(int item) {
    const LarderItem& kept = larderItem(item);
    const std::string dumm_obj = pathOfItem(item);
    const std::string dummy = numbered("du", item);
    DragMember member = fetchingMember(item, kept.good(), dummy, kept.keptPose(), [this, item] {
        // The flag is set before the next hint is chosen, or the hint could point at the item just
        // placed.
        state().ob.set(item);
        inc_itm_obj_fun();
    });
    member.taken = dumm_obj;
    member.dummy = dummy;
    member.returnPoint = kept.place;
    member.blocksInput = true;
    // The capture copies the common onTake before the assignment replaces it, so the wrapper
    // empties the place and then runs the original lift.
    member.onTake = [dumm_obj, lift = member.onTake] {
        root().clip(dumm_obj).gotoAndStop(emptyPlace);
        lift();
    };
    member.onReturn = [dumm_obj] {
        root().clip(dumm_obj).gotoAndStop(1);
        // hintAtNext is static, so this callback needs no `this`.
        hintAtNext();
    };
    return member;
}

void FridgeStage::inc_itm_obj_fun() {
    if (state().nxt > larderItems) return remove_All_eve();
    // nxt reaches 9 exactly once, after the eighth drop, and that starts the set change.
    if (state().nxt != firstSetItems + 1) return hintAtNext();
    blockInput(true);
    showSilhouettes("obj9-15", true);
    delay(600, *this, &FridgeStage::next_set_twn);
}

void FridgeStage::next_set_twn() {
    slide({0.6, {{"obj1-4", -1000}, {"obj5-8", 2000}}}, *this, &FridgeStage::next_set_twn1);
}

void FridgeStage::next_set_twn1() {
    // clang-format off
    slide({0.6, {{"obj9", 193.1}, {"obj10", 442}, {"obj11", 513.65}, {"obj12", 726.3}, {"obj13", 826.85},
                 {"obj14", 1014.45}, {"obj15", 1188.2}}},
          *this, &FridgeStage::next_set_twn2);
    // clang-format on
}

void FridgeStage::next_set_twn2() {
    // The old silhouettes go to their frame without a box, so they cannot catch anything from the
    // second set.
    showSilhouettes("obj1-8", false);
    blockInput(false);
    hintAtNext();
}

void FridgeStage::remove_All_eve() {
    drag.disarm();
    for (const Compartment& compartment : compartments()) {
        Clip& door = root().clip(compartment.path);
        door.gotoAndStop(compartmentShut);
        door.handCursor = false;
        door.off(events::press, *this);
    }
    finish();
}

void FridgeStage::hintAtNext() {
    const std::vector<int> wanted = wantedItems();
    if (stage().carried() || wanted.empty()) return;
    const auto near = std::ranges::find_if(wanted, inReach);
    // The compartment cannot be null here: a loose item would have been in reach.
    if (near == wanted.end()) return hintAtDoor(compartmentOf(wanted.front())->path);
    hintAtFetching(pathOfItem(*near), *near);
}

}  // namespace recipes
