#include <algorithm>
#include <utility>

#include "engine/Runtime.h"
#include "props/Vessel.h"
#include "recipes/BareWall.h"
#include "recipes/Cues.h"
#include "recipes/Door.h"
#include "recipes/Lifting.h"
#include "recipes/fetching/FetchingStages.h"
#include "recipes/fetching/Goods.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int doorCount = 4;
constexpr int itemCount = 8;
constexpr double doorWidth = 236;
constexpr double doorHeight = 270;
/// The inner doors swing over the outer ones.
constexpr int doorsBottomFirst[doorCount]{1, 4, 2, 3};

// Played from `opening`, a door stops on `wideOpen`; played from `closing`, it runs on to
// `closed`, whose script jumps back to `shut`. A door therefore rests only on `shut` or
// `wideOpen`.
enum DoorFrame { shut = 1, opening = 2, wideOpen = 8, closing = 9, closed = 16 };

struct Item {
    Good Goods::*good;
    /// Where its silhouette stands on the counter.
    Point wanted;
};

/// Two behind each door, the upper one first.
constexpr Item items[itemCount]{
    {&Goods::flour, {118, 622}},    {&Goods::sugar, {282, 696}},      {&Goods::butter, {432, 548}},
    {&Goods::eggs, {562, 694}},     {&Goods::milk, {728, 622}},       {&Goods::vanilla, {852, 696}},
    {&Goods::colours, {1000, 604}}, {&Goods::chocolate, {1166, 692}},
};

const Good& goodOf(int item) {
    return goods().*items[item - 1].good;
}

// Items 1 and 2 give door 1, items 7 and 8 give door 4. No item gives 0, so a door_var2 of 0
// matches nothing in hintAtNext.
int doorBefore(int item) {
    return (item + 1) / 2;
}

// Doors stand 240 apart, 4 more than their width: door 1 is at x 280, door 4 at x 1000.
Point placeOfDoor(int door) {
    return {40.0 + 240 * door, 272};
}

Pose keptPose(int item) {
    return goodOf(item).standing({0, 56}, 190, 116);
}

class CupboardStage final : public KitchenStage {
public:
    /// Shows what to carry from the open door, or else which door to open.
    void hintAtNext() {
        // The check on nxt also protects left.front() below, which needs at least one item still
        // to be fetched.
        if (stage().carried() || state().nxt > itemCount) return;
        std::vector<int> left;
        for (int item = 1; item <= itemCount; ++item) {
            if (root().child(numbered("itm", item)).visible) left.push_back(item);
        }
        // doorBefore is applied to each remaining item, so this finds the first one whose door is
        // the open one.
        const auto inReach = std::ranges::find(left, door_var2, doorBefore);
        if (inReach == left.end()) return hintAtDoor(door(doorBefore(left.front())).name);
        hintAtFetching(numbered("itm", *inReach), *inReach);
    }

private:
    void begin() override {
        door_func();
        taken_objs();
    }

    void door_func() {
        for (int number = 1; number <= doorCount; ++number) {
            door(number).handCursor = true;
            door(number).on(events::press, *this, [this, number] { door_open_fun(number); });
        }
    }

    void removee() {
        for (int number = 1; number <= doorCount; ++number) door(number).off(events::press, *this);
    }

    void door_open_fun(int door_var1) {
        Clip& pressed = door(door_var1);
        // Read before closeOpenDoor, which may send this very door to its closing frames. A press
        // in mid-swing is ignored, and a press on the open door only closes it.
        const int frame = pressed.currentFrame();
        if (frame != shut && frame != wideOpen) return;
        hand().hide();
        closeOpenDoor();
        if (frame == wideOpen) return;
        door_var2 = door_var1;
        // Has to follow closeOpenDoor, which still needs the previous door's depth in index_var3
        // and may move other depths when it sinks that door.
        index_var3 = pressed.depth();
        pressed.raise();
        pressed.gotoAndPlay(opening);
    }

    void closeOpenDoor() {
        if (!door_var2) return;
        // Depths shift while an item is raised, and no door may sink behind the items.
        const int lowestDoor = std::ranges::min(objectsNamed("door1-4"), {}, &Node::depth)->depth();
        door(door_var2).setDepth(std::max(index_var3, lowestDoor));
        // door_var2 is 0 before the swing starts, so the hint at the end of the closing no longer
        // takes this door for the open one.
        door(std::exchange(door_var2, 0)).gotoAndPlay(closing);
    }

    void taken_objs() {
        for (int item = 1; item <= itemCount; ++item) drag.arm(itm_taken(item));
        hintAtNext();
    }

    DragMember itm_taken(int item) {
        const std::string name = numbered("itm", item);
        DragMember member =
            fetchingMember(item, goodOf(item), name, keptPose(item), [this] { inc_itm_fun(); });
        // The item itself is carried, without a dummy, so only its shadow has to be hidden while
        // it is away.
        member.taken = name;
        member.hiddenWhileAway = numbered("shad", item);
        member.onReturn = [this] { hintAtNext(); };
        return member;
    }

    void inc_itm_fun() {
        // fetchingMember raises nxt before it calls this, so a value of 9 means that the eighth
        // item has been placed.
        if (state().nxt <= itemCount) return taken_objs();
        // The stand-in takes over the swing, so that the open door does not snap shut.
        if (door_var2) root().clip(numbered("selfs.door", door_var2)).gotoAndPlay(closing);
        closeOpenDoor();
        removee();
        setVisible("door1-4", false);
        setVisible("selfs", true);
        finish();
    }

    static Clip& door(int number) { return root().clip(numbered("door", number)); }

    /// The open door; 0 is none.
    int door_var2 = 0;
    /// Its depth before it was raised.
    int index_var3 = 0;
};

Timeline swingingDoor(std::string type, int number) {
    constexpr Color dyes[doorCount]{0xFF8FB5, 0xFFCB57, 0x7FD6A4, 0x7CC8F0};
    const Color dye = dyes[number - 1];
    const bool hingedRight = number > doorCount / 2;
    const double side = hingedRight ? 1 : -1;
    Timeline t(std::move(type), closed);
    addDoor(t,
            {art("recipes/fetching/cupboard_door", dye),
             doorInside(dye, 100, doorHeight),
             {side * doorWidth / 2, 0},
             hingedRight},
            {{shut, wideOpen}, {wideOpen, closed - 1}});
    t.add("hit", zone(doorWidth, doorHeight)).frame(shut);
    // The open door is pressed on a strip beyond its hinge, centred (236 + 100) / 2 = 168 from the
    // door's middle, which leaves the items behind it free to be taken.
    t.add("hit", zone(100, doorHeight + 30)).frame(wideOpen).at(side * (doorWidth + 100) / 2, 0);
    t.stop(shut).stop(wideOpen);
    t.script(closed, [](Clip& door) { door.gotoAndStop(shut); });
    return t;
}

Symbol cupboardDoor(int number) {
    Timeline t = swingingDoor("CupboardDoor", number);
    // Each swing has to pass its own pair of frames: 2 and 7 when opening, 9 and 15 when closing.
    // Without the second of a pair, input would stay blocked.
    for (int frame : {opening, closing}) t.script(frame, [](Clip&) { blockInput(true); });
    for (int frame : {7, 15}) t.script(frame, [](Clip&) { blockInput(false); });
    soundOn(t, 3, "OvenOpen");
    for (int frame : {wideOpen, DoorFrame(closed - 1)}) callOn(t, frame, &CupboardStage::hintAtNext);
    return t;
}

Symbol closedCupboard() {
    Timeline t("ClosedCupboard");
    for (int number : doorsBottomFirst) {
        t.add(numbered("door", number), swingingDoor("Door", number)).at(placeOfDoor(number));
    }
    return t;
}

void addItem(Layout& stage, int item) {
    const Good& good = goodOf(item);
    // Odd items go 64 above the door's middle and even ones 68 below it: item 5 is at (760, 208),
    // item 6 at (760, 340).
    const Point place = placeOfDoor(doorBefore(item)) + Point{0, item % 2 ? -64.0 : 68};
    stage.add(numbered("shad", item), props::shadow(good.width * keptPose(item).scaleX * 1.1, 53)).at(place);
    Timeline t = liftable(good.look, keptPose(item));
    t.add(zone(130, 124));
    stage.add(numbered("itm", item), t).at(place);
}

}  // namespace

void addCupboardStage(Timeline& root) {
    Layout stage(root, 1);
    addBareWall(stage, props::Kitchen::Layer);
    stage.add("cupboard", art("recipes/fetching/cupboard"));
    for (int item = 1; item <= itemCount; ++item)
        addSilhouette(stage, item, goodOf(item), items[item - 1].wanted);
    for (int item = 1; item <= itemCount; ++item) addItem(stage, item);
    // The doors are added after the items so that they cover them.
    for (int number : doorsBottomFirst) {
        stage.add(numbered("door", number), cupboardDoor(number)).at(placeOfDoor(number));
    }
    stage.add("selfs", closedCupboard()).hidden().passive();
    stage.behaviour<CupboardStage>();
}

}  // namespace recipes
