/*
 * Builds the tall oven for two pans, without its scripts. The bake takes no oven frames of its
 * own: the oven is held at frame 32 while the nested baking clips and the dial run their 121
 * frames. Around that frame each pan changes from a transparent placeholder to a baking clip, and
 * then to a pan with a loose cake.
 */
#include "recipes/oven/TwoPlateOven.h"

#include "engine/Text.h"
#include "props/Motion.h"
#include "recipes/Lifting.h"
#include "recipes/Looks.h"
#include "recipes/oven/OvenParts.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int switchFrame = 22;
constexpr int bakingFrame = 32;
constexpr int bakeFrames = 121;
constexpr double cavityX = -45.25;
constexpr double panelX = 222;
constexpr double panScale = 0.72;
/// The middle of the risen cake, from the rim of its pan at full size.
constexpr double risenY = -10;

// Heating ends at frame 32 and cooling begins at 33, so the heat is at its full while the oven is
// held at 32.
Cavity cavity() {
    return {.box = Rect::around({cavityX, 0}, 340, 380),
            .door = art("recipes/oven/tall_door", 0x6CC8F0),
            .hingedRight = false,
            .openDoorWidth = 70,
            .swings = {{{1, 11}, {12, 21}, {45, 55}, {56, 62}}},
            .heating = {switchFrame + 1, bakingFrame},
            .cooling = {bakingFrame + 1, 45}};
}

Pose panPose(int number) {
    return props::poseAt({cavityX, number == 1 ? -88.0 : 90}, panScale);
}

/// The near half of the pan, which a risen cake stands behind.
Placement& addLip(Timeline& t, Shape shape) {
    return t.add(panFront(shape)).crop({-200, -14, 400, 200}).passive();
}

Symbol baking(Shape shape, int number) {
    const int setting = 22 + number * 6;
    // Half the height of the cake as drawn in the pan: the cake starts with its top about level
    // with the rim and rises from inside.
    const double lowest = marbleCakeHeight / 2 * batterInPan.scaleY;
    Timeline t("BakingCake", bakeFrames);
    t.add(filledPan(shape, number));
    addBubbles(t, {0, 4}, 110, props::palette::cream, {number + 1, setting + 8});
    // Pan 1's cake appears at frame 28, overshoots to -24 at 96 and is back at `risenY` by 112,
    // where the loose cake will lie when it replaces the clip.
    t.add(marbleCake(shape, number))
        .from(setting)
        .at(0, lowest - 4)
        .scale(batterInPan.scaleX * 0.96)
        .alpha(0)
        .key(setting + 14)
        .alpha(1)
        .key(96)
        .at(0, risenY - 14)
        .scale(batterInPan.scaleX * 1.02, batterInPan.scaleY * 1.12)
        .key(112)
        .at(0, risenY)
        .scale(batterInPan.scaleX);
    addLip(t, shape);
    t.stop(1).stop(bakeFrames);

    // The wrapper gives the path `sha1.c`, by which the stage starts the clip.
    Timeline bake("Bake");
    bake.add("c", t);
    return bake;
}

void addPan(Timeline& t, Shape shape, int number) {
    const Pose pose = panPose(number);
    t.add(numbered("a", number), liftable(filledPan(shape, number), props::poseAt({}, panScale)))
        .until(bakingFrame - 1)
        .at(pose.x, pose.y)
        .alpha(0);
    t.add(numbered("sha", number), baking(shape, number)).frame(bakingFrame).pose(pose);
    t.add(group({panBack(shape), panFront(shape)})).from(bakingFrame + 1).pose(pose);
    // Placed at its return point and not at its pan; `cakeInPan` shifts the look back, so the cake
    // still appears in the pan.
    t.add(numbered("obj", number), liftable(marbleCake(shape, number), cakeInPan(number)))
        .from(bakingFrame + 1)
        .at(cakeReturnPoint(number) - twoPlateOvenPlace);
    addLip(t, shape).from(bakingFrame + 1).pose(pose);
    // Present on the one frame where the door has just opened fully and the oven waits, so a cake
    // cannot be taken at other times.
    t.add(numbered("take", number), zone(260, 170)).frame(cavity().swings[2].last).at(pose.x, pose.y);
}

void addSwitch(Timeline& t) {
    const Point at{panelX, 0};
    const Art off = art("recipes/oven/switch", props::palette::red);
    const Art on = art(off.path, props::palette::green);
    t.add("on_btn", group({off, roundZone(124, 124)})).until(switchFrame).at(at);
    t.add(on).frames(switchFrame + 1, 44).at(at).scale(0.82).key(bakingFrame, Ease::Back).scale(1);
    t.add(off).from(bakingFrame + 1).at(at).alpha(0).key(45).alpha(1);
}

}  // namespace

Point cakeReturnPoint(int number) {
    return {913.25, number == 1 ? 377.75 : 497.75};
}

// The pan's pose maps the cake's middle to the stage, and the return point is subtracted. For cake
// 1 the middle is at y 437.75 - 88 - 7.2 = 342.55, which is 35.2 above the return point at 377.75;
// x cancels out.
Pose cakeInPan(int number) {
    const Point middle = twoPlateOvenPlace + panPose(number).matrix().map(Point{0, risenY});
    return props::poseAt(middle - cakeReturnPoint(number), panScale * batterInPan.scaleX);
}

Timeline twoPlateOven(Shape shape, Symbol loader) {
    Timeline t("TwoPlateOven", 67);
    t.add(art("recipes/oven/tall_oven"));
    t.add("loader", std::move(loader)).at(panelX, -134);
    addSwitch(t);
    for (double x : {-34, 34}) addLamp(t, cavity(), {panelX + x, 94});
    addHeat(t, cavity());
    for (int number = 1; number <= panCount; ++number) {
        t.add(art("recipes/oven/rack")).at(cavityX, panPose(number).y + 76).scale(0.85, 1.2);
    }
    for (int number = 1; number <= panCount; ++number) addPan(t, shape, number);
    addFront(t, cavity());
    t.add("plate_hit", zone(cavity().box)).passive();
    return t;
}

Timeline heatTimer() {
    Timeline t("HeatTimer", bakeFrames);
    addDial(t, {1, bakeFrames - 1});
    return t;
}

}  // namespace recipes
