/*
 * Builds the pictures of the fridge stage: a shelf and a fridge with doors that open, the goods
 * behind them, the silhouettes on the counter and the hidden dummies that are carried. Names
 * matter here, since FridgeStage finds its clips by the paths that Larder gives, and the nesting
 * has to reproduce those paths. The door clips call back into the stage when they have swung open,
 * and goods that were already fetched are left invisible.
 */
#include "props/Vessel.h"
#include "recipes/BareWall.h"
#include "recipes/Cues.h"
#include "recipes/Door.h"
#include "recipes/Lifting.h"
#include "recipes/fetching/FetchingStages.h"
#include "recipes/fetching/FridgeStage.h"

namespace recipes {

using namespace engine;

namespace {

/// Far beyond anything that is carried, also when the pointer leaves the window.
constexpr double secondSetWaiting = 5000;

struct DoorKind {
    std::string_view type;
    double width;
    int soundFrame;
};

constexpr DoorKind shelfDoor{"ShelfCompartment", 236, 2};
constexpr DoorKind fridgeDoor{"FridgeCompartment", 228, 4};

/// Frame 2 is its empty place, which offers nothing to press.
Symbol compartmentItem(int number) {
    const LarderItem& item = larderItem(number);
    // The clip's origin is `place`, not the foot. For item 1 the foot is at (645, 388) - (626.45,
    // 329.9) = (18.55, 58.1), and shadow and press zone are set from there.
    const Point foot = item.kept - item.place;
    Timeline t("CompartmentItem", 2);
    t.add(props::shadow(item.good().width * item.keptPose().scaleX * 1.1, -3)).frame(1).at(foot);
    t.add(item.good().look).frame(1).pose(item.keptPose());
    t.add(zone(100, 102)).frame(1).at(foot - Point{0, 48});
    t.stop(1);
    return t;
}

// `place` is in stage coordinates, so the compartment's own position is taken off. The flag is
// looked up when the node is set up, not when the timeline is built.
Placement& addUnlessFetched(Timeline& t, const std::string& prefix, int item, const Compartment& holder) {
    return t.add(numbered(prefix, item), compartmentItem(item))
        .at(larderItem(item).place - holder.at)
        .setUp([item](Node& node) { node.visible = !state().ob[item]; });
}

Symbol compartmentClip(const Compartment& compartment) {
    const DoorKind& kind = compartment.inFridge() ? fridgeDoor : shelfDoor;
    Timeline t(std::string(kind.type), compartmentOpen);
    for (int item : compartment.items) {
        // Shelf goods are also present while the door is shut, under the prefix "ob". Only the
        // "obj" clips, there from frame 2 on, are the ones pathOfItem names and the drag takes.
        if (!compartment.inFridge()) addUnlessFetched(t, "ob", item, compartment).frame(compartmentShut);
        addUnlessFetched(t, "obj", item, compartment).from(compartmentShut + 1);
    }
    const Art door = art("recipes/fetching/" + compartment.door, compartment.dye);
    const double height = door.box().height - 8;
    addDoor(t, {door, doorInside(compartment.dye, 46, height), {-kind.width / 2, 0}},
            {{compartmentShut, compartmentOpen}});
    t.add("hit", zone(kind.width, height)).frame(compartmentShut);

    t.stop(compartmentShut).stop(compartmentOpen);
    soundOn(t, kind.soundFrame, "OvenOpen");
    t.script(2, [](Clip&) { blockInput(true); });
    t.script(5, [](Clip&) { blockInput(false); });
    // Holding the compartment by reference works because compartments() returns a static list. The
    // goods can be armed only now that the door is open.
    t.script(compartmentOpen, [&compartment](Clip&) { currentStage<FridgeStage>().armItemsOf(compartment); });
    return t;
}

/// Each door opens over the one before it.
void addCompartments(Timeline& t, bool ofFridge) {
    for (const Compartment& compartment : compartments()) {
        if (compartment.inFridge() != ofFridge) continue;
        // The last part of the path becomes the child's name: "fridge.door1.dr1" gives "dr1".
        t.add(split(compartment.path, '.').back(), compartmentClip(compartment)).at(compartment.at);
    }
}

Symbol shelf() {
    Timeline t("Shelf");
    t.add(art("recipes/fetching/shelf"));
    addCompartments(t, false);
    return t;
}

Symbol fridge() {
    Timeline doors("FridgeDoors");
    addCompartments(doors, true);
    Timeline t("Fridge");
    t.add(art("recipes/fetching/fridge"));
    // This extra level supplies the "door1" in the middle of the fridge paths.
    t.add("door1", doors);
    return t;
}

}  // namespace

void addFridgeStage(Timeline& root) {
    Layout stage(root, 41);
    addBareWall(stage, props::Kitchen::Marble);
    stage.add("self_mc", onDemand(shelf));
    stage.add("fridge", onDemand(fridge));
    for (int number = 1; number <= larderItems; ++number) {
        const LarderItem& item = larderItem(number);
        Placement& silhouette = addSilhouette(stage, number, item.good(), item.wanted);
        // Items 9 to 15 have 0 as their wanted x, so they wait at x 5000 until FridgeStage slides
        // them in.
        if (number > firstSetItems) silhouette.by(secondSetWaiting, 0).showing(silhouetteAway).hidden();
        if (!compartmentOf(number)) stage.add(pathOfItem(number), compartmentItem(number)).at(item.place);
        stage.add(numbered("du", number), liftable(item.good().look, item.keptPose())).hidden();
    }
    stage.behaviour<FridgeStage>();
}

}  // namespace recipes
