/*
 * Builds the pancake tower from separate pieces of artwork and places them by formula, so that
 * layers, glaze and toppings stay together. Heights come from layerPose, where the highest item
 * number is the bottom pancake and item 1 the top one; places around the plate come from onRing.
 * The larger symbols add their pieces from back to front, so the order of the calls decides what
 * covers what.
 */
#include "stepgame/tower/Tower.h"

#include "props/Motion.h"
#include "props/Vessel.h"
#include "stepgame/Fillings.h"
#include "stepgame/cutting/ChocolateShape.h"

namespace stepgame::tower {

using namespace engine;
using props::poseAt;

namespace {

// Wider apart at the sides, where the ring is seen edge on.
constexpr std::array<double, colourCount> jellyDegrees{-80, -46, -22, 0, 22, 46, 80};
// Each angle falls into a gap between two jellies, -58 between -80 and -46 for instance, so the
// two lists have to change together.
constexpr std::array<double, bananaCount> bananaDegrees{-58, -33, -11, 11, 33, 58};

Point top() {
    return {0, layerPose(1).y};
}

}  // namespace

// With seven colours, item 7 has level 0 and lies at -38 in full size; item 1 has level 6 and lies
// at -290, scaled to 0.85.
Pose layerPose(int item) {
    const int level = colourCount - item;
    return poseAt({0, -38.0 - 42 * level}, 1 - 0.025 * level);
}

Point onRing(double degrees, double radius) {
    constexpr double foreshortening = 0.3;
    // The point is turned first and flattened afterwards: radius 246 at 0 degrees gives y 73.8,
    // while at 90 degrees x keeps the full 246.
    const Point point = Pose{.rotation = -degrees}.matrix().map(Point{0, radius});
    return {point.x, point.y * foreshortening};
}

Art filling(int cream, int item) {
    return art("stepgame/tower/filling", fillingColour(cream, item));
}

Art syrup(int item) {
    return art("stepgame/tower/syrup", itemColour(item));
}

Symbol spreadLayer(int cream, int item) {
    return group({pancake(item), filling(cream, item), syrup(item)});
}

Symbol plainPlate() {
    return group({props::shadow(720, 80), art("stepgame/decoration/plates/plain")});
}

Symbol stack(int topItem) {
    return withChosenCream([topItem](int cream) -> Symbol {
        Timeline t("Stack");
        t.add(props::shadow(480, 34));
        // Counts down because the lower pancakes must be added first; with topItem 4 only items 7
        // to 4 are stacked.
        for (int item = colourCount; item >= topItem; --item)
            t.add(spreadLayer(cream, item)).pose(layerPose(item));
        return t;
    });
}

Art glaze() {
    return art("stepgame/tower/glaze");
}

Pose figurePose() {
    return poseAt(top() - Point{0, 104}, 0.35);
}

Art rosette() {
    return art("props/fruit/cream_swirl", whippedCream);
}

std::vector<Pose> rosettePoses() {
    return {poseAt(top() + Point{-50, -28}, 0.85), poseAt(top() + Point{50, -28}, 0.85),
            poseAt(top() + Point{0, -18}, 0.85)};
}

Pose jellyPose(int item) {
    // Items count from 1 but the angles from 0, and at() throws for an item without an angle.
    return poseAt(onRing(jellyDegrees.at(static_cast<std::size_t>(item - 1)), 246) - Point{0, 6}, 0.7);
}

Art bananaSlice() {
    return art("props/fruit/banana_slice");
}

Pose bananaPose(int index) {
    const Point place = onRing(bananaDegrees.at(static_cast<std::size_t>(index)), 254) + Point{0, 10};
    return {place.x, place.y, 0.66, 0.5};
}

Symbol body() {
    Timeline t("Tower");
    t.add(stack());
    t.add(glaze()).pose(layerPose(1));
    for (int item = 1; item <= colourCount; ++item) t.add(jelly(item)).pose(jellyPose(item));
    for (int index = 0; index < bananaCount; ++index) t.add(bananaSlice()).pose(bananaPose(index));
    return t;
}

Symbol crown() {
    Timeline t("Crown");
    t.add(chosenChocolateFigure()).pose(figurePose());
    for (const Pose& pose : rosettePoses()) t.add(rosette()).pose(pose);
    return t;
}

Symbol helping() {
    Timeline t("Helping");
    t.add(stack(topOfHelping));
    t.add(glaze()).pose(layerPose(topOfHelping));
    t.add(rosette()).at(0, layerPose(topOfHelping).y - 50).scale(2);
    return t;
}

}  // namespace stepgame::tower
