/*
 * Decorates the finished stack in three drags: piping cone, berries, topper. Each object slides in
 * before its drag is armed, and its removal brings on the next. The cone's drop starts the piping
 * clip, and the chain goes on only when `cone_retrun` is called; the other two drops act on the
 * cake at once. One `Drag` serves them all, so the steps must not overlap.
 */
#include "recipes/layers/CakeTop.h"

#include "recipes/cakes/Choices.h"
#include "recipes/cakes/Flourishes.h"
#include "recipes/layers/Phases.h"

namespace recipes {

using namespace engine;

namespace {

/// What the three things that go on top of the cake have in common.
DragMember ontoTheTop(DragMember member) {
    // These fields overwrite whatever the caller set, so a member that needs another zone or held
    // hint must change it afterwards.
    member.zone = "cake_plate2.cks.cream";
    member.takeSound = "Tan";
    member.heldHint = Point{1034.55, 51.75};
    member.heldHand = "hand_mc6";
    member.restoresDepth = false;
    return member;
}

}  // namespace

void CakeTop::bringCone() {
    offer({0.4, {{"cone_mc", 360.2, 528.85}, {"cone_shad", 361.7, 546}}}, cone_mc_take());
}

DragMember CakeTop::cone_mc_take() {
    return ontoTheTop({.taken = "cone_mc",
                       .armedHint = Point{366.25, 324.05},
                       .carriedFrame = 2,
                       .hiddenWhileAway = "cone_shad",
                       .onDrop = [] { risingCake().clip("cream.crm").gotoAndPlay(2); },
                       .onMiss = layDown("cone_mc")});
}

void CakeTop::cone_retrun() {
    // Puts the cone back to its resting frame before it returns from `coneLifted`, the point where
    // the piping clip let go of it.
    root().clip("cone_mc").gotoAndStop(1);
    drag.bringBack(coneLifted, 0.4, [this] {
        clearAway(*this, {0.4, {{"cone_mc cone_shad", -600}}}, &CakeTop::bringBerries);
    });
}

void CakeTop::bringBerries() {
    offer({0.4, {{"berry_bow", 329.2, 509.55}, {"berry_shad", 337.4, 572.95}}}, berry_mc_take());
}

DragMember CakeTop::berry_mc_take() {
    const auto scatter = [this] {
        // The piped cream gives way to `nuts`, which draws the same swirls with fruit between
        // them, so only the fruit seems to be new.
        risingCake().child("cream").visible = false;
        risingCake().child("nuts").setAlpha(1);
        for (Node* berry : family(risingCake().child("nuts.garland"), "fruit")) settle(*berry);
        cheer(risingCake().child("nuts"));
        clearAway(*this, {0.4, {{"berry_bow berry_shad", -600}}}, &CakeTop::bringTopper);
    };
    return ontoTheTop({.taken = "berry_bow",
                       .dummy = "dum_berry",
                       .dropSound = "objectPut",
                       .armedHint = Point{335, 288},
                       .carriedFrame = 2,
                       .hiddenWhileAway = "berry_bow.berries",
                       .returnPoint = Point{325.7, 479.85},
                       .onDrop = scatter,
                       .onMiss = layDown("dum_berry")});
}

void CakeTop::bringTopper() {
    offer({0.4, {{"shape_plate", 332.65, 530.5}}}, sha_mc_take());
}

DragMember CakeTop::sha_mc_take() {
    const auto crown = [] {
        // Another swap of whole pictures: `shape_mc` repeats the swirls and fruit around the
        // topper, so `nuts` has to vanish or both would be drawn.
        risingCake().child("nuts").setAlpha(0);
        risingCake().child("shape_mc").setAlpha(1);
        cheer(risingCake().child("shape_mc"), 220);
        settle(risingCake().child("shape_mc.aa.a"));
        currentStage().finish();
    };
    return ontoTheTop({.taken = "shape_plate",
                       .dummy = "dum_sha",
                       .dropSound = "objectPut",
                       .armedHint = Point{355.15, 253.05},
                       .hiddenWhileAway = "shape_plate.ss",
                       .returnPoint = Point{332.65, 509.15},
                       .onDrop = crown});
}

void CakeTop::offer(const Slide& in, const DragMember& member) {
    // The member is captured by value, because the caller's temporary is gone by the time the
    // slide ends.
    run(in, Callback(*this, [this, member] { drag.arm(member); }));
}

}  // namespace recipes
