/*
 * Builds the six-tin oven and its timer as plain timelines; the stage adds stops and calls on
 * fixed frames, so the numbers here and there must agree. Heat, racks, tins and door are layered
 * from back to front. Each tin takes three forms: a transparent placeholder until frame 28, a
 * baking clip from 29 to 175, and from 176 a layer that can be lifted out.
 */
#include "recipes/oven/SixPlateOven.h"

#include "engine/Text.h"
#include "props/Motion.h"
#include "recipes/Lifting.h"
#include "recipes/Looks.h"
#include "recipes/cakes/Cakes.h"
#include "recipes/oven/OvenParts.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int lastFrame = 210;
constexpr int firstBaking = 29;
constexpr int baked = 176;
constexpr Pose batterInTin{0, 8, 0.82, 0.72};
/// The middle of a risen layer, from its tin's rim.
constexpr Point risen{0, -12};

Cavity cavity() {
    return {.box = Rect::around({}, 520, 280),
            .door = art("recipes/oven/wide_door", 0xFF8FB5),
            .hingedRight = true,
            .openDoorWidth = 104,
            .swings = {{{1, 11}, {12, 20}, {183, 195}, {197, 206}}},
            .heating = {20, 48},
            .cooling = {168, 183}};
}

Color colourOf(int number) {
    return colours::layers.at(number - 1);
}

// Three tins to a row, measured from the oven's middle: tin 5 is the second of the lower row, at
// (0, 80).
Point placeInOven(int number) {
    return {(number - 1) % 3 * 168.0 - 168, number <= 3 ? -44.0 : 80};
}

Art batter(int number) {
    return art("props/vessels/surface", colourOf(number));
}

Art tin(const char* side) {
    return art(std::string("recipes/oven/tin_") + side);
}

/// The batter bubbles, sets and rises, each tin a little after the one before.
Symbol baking(int number) {
    // Tin 1 sets at frame 36, peaks at 102 and has settled at 116; tin 6 settles at 146, just
    // inside the clip's 147 frames.
    const int setting = 30 + number * 6;
    const int peak = setting + 66;
    Timeline t("BakingLayer", baked - firstBaking);
    t.add(batter(number)).until(setting + 20).pose(batterInTin).key(setting).by(0, -6);
    addBubbles(t, {0, 0}, 140, colourOf(number), {number, setting + 8});
    // The layer is opaque at `setting + 14` and the batter stays until `setting + 20`, so no gap
    // shows between them. The last key divides by `inOven` because the clip is drawn at that
    // scale: the offset comes out as -12 again and the height as 0.6, just as `pake` has them when
    // it takes over at frame 176.
    t.add(bakedTinful(number))
        .from(setting)
        .at(0, 23)
        .scale(0.95)
        .alpha(0)
        .key(setting + 14)
        .alpha(1)
        .key(peak)
        .at(0, -38)
        .scale(1.03, 1.5)
        .key(peak + 14)
        .at(risen * (1 / inOven.scaleY))
        .scale(1, risenLayer.scaleY / inOven.scaleY);
    return t;
}

void addTin(Timeline& t, int number) {
    const Pose pose = props::poseAt(placeInOven(number), inOven.scaleX);
    t.add(numbered("pl", number), liftable(filledTin(number), inOven))
        .until(firstBaking - 1)
        .at(placeInOven(number))
        .alpha(0);
    t.add(tin("back")).from(firstBaking).pose(pose);
    t.add(baking(number)).frames(firstBaking, baked - 1).pose(pose).inStep();
    Timeline layer = liftable(bakedTinful(number), risenLayer);
    layer.add(zone(160, 116));
    t.add(numbered("pake", number), layer).from(baked).at(placeInOven(number) + risen);
    // Added last, so that the layer stands inside its tin, between back and front.
    t.add(tin("front")).from(firstBaking).pose(pose).passive();
}

}  // namespace

Symbol filledTin(int number) {
    Timeline t("Tin");
    t.add(tin("back"));
    t.add(batter(number)).pose(batterInTin);
    t.add(tin("front"));
    return t;
}

Art bakedTinful(int number) {
    return bakedLayer(colourOf(number));
}

Timeline sixPlateOven() {
    Timeline t("SixPlateOven", lastFrame);
    t.add(art("recipes/oven/wide_oven"));
    for (double x : {-120, 120}) addLamp(t, cavity(), {x, -190});
    addHeat(t, cavity());
    t.add(art("recipes/oven/rack")).at(0, 4).scale(1.3, 1);
    t.add(art("recipes/oven/rack")).at(0, 122).scale(1.3, 1);
    for (int number = 1; number <= tinCount; ++number) addTin(t, number);
    addFront(t, cavity());
    t.add("hit", zone(cavity().box)).passive();
    return t;
}

Timeline bakeTimer() {
    constexpr int wound = 17;
    constexpr int ringing = 138;
    constexpr int last = 154;
    Timeline face("TimerFace", last);
    face.add(art("recipes/oven/timer")).at(0, -8);
    addDial(face, {wound, ringing});

    Timeline t("BakeTimer", last);
    t.add(props::shadow(190, 108)).alpha(0).key(wound - 6).alpha(1).key(ringing).key(last).alpha(0);
    // The face falls from 560 above and bounces to rest at frame 17, ticks on frames 18 to 137,
    // and from 138 rings while it rises by 40 until frame 154.
    props::trace(t, face, 1, last, [](int frame) {
        const double ring = props::hump(props::progress(frame, ringing, last));
        const double tick = frame > wound && frame < ringing ? props::hump((frame - wound) / 11.0) : 0;
        const double drop = 560 * (1 - props::progress(frame, 1, wound, Ease::Bounce));
        return props::poseAt({0, -drop - 40 * props::progress(frame, ringing, last)}, 1,
                             2 * tick + 12 * ring * props::hump(frame / 2.0));
    }).inStep();
    return t;
}

}  // namespace recipes
