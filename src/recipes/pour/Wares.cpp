/*
 * Builds the things that are carried to a bowl, each as a set of looks plus an action that adds
 * its part to the bowl's story. The factories fill in a `Ware`, and `item` and `cap` later turn it
 * into clips. A lid is drawn by one shared hop, which either throws it off and fades it or sets it
 * down beside the pack.
 */
#include "recipes/pour/Wares.h"

#include <cmath>

#include "props/Motion.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

constexpr int hopFrames = 13;

/// The lid on an arc, turning once.
void addHop(Timeline& t, const Ingredient& pack, Point from, Point to, double lastAlpha) {
    // At frame 7 the share is 0.5 and the lid has turned by 180 degrees. It stays opaque up to a
    // share of 0.6 and only then moves towards `lastAlpha`, so 0 makes it vanish as it lands and 1
    // keeps it visible.
    trace(t, pack.looseLid(), 1, hopFrames, [&](int frame) {
        const double share = progress(frame, 1, hopFrames);
        const Point at = between(from, to, share) - Point{0, 110 * hump(share)};
        return poseAt(at, 1, 360 * share, std::lerp(1, lastAlpha, progress(share, 0.6, 1)));
    });
}

Symbol flyingLid(const Ingredient& pack) {
    Timeline t("FlyingLid", hopFrames + 1);
    addHop(t, pack, *pack.lidCentre, *pack.lidCentre + Point{70, -70}, 0);
    // The hop covers frames 1 to 13, so the clip comes to rest on an empty frame 14.
    t.stop(hopFrames + 1);
    return t;
}

Ware::Action pouring(const Pourable& pourable) {
    // The lambda keeps its own copy of the pourable, so the action can outlive the ingredient it
    // was made from.
    return [=](Bowl& bowl, const Move& move, const Contents& after) { bowl.pour(pourable, move, after); };
}

Ware stirrer(const Tool& tool, Symbol itsShadow, const Held& held) {
    const auto stir = [=](Bowl& bowl, const Move& move, const Contents& after) {
        bowl.stir(tool, move, after);
    };
    return {tool.still, tool.still, std::move(itsShadow), stir, held};
}

}  // namespace

Symbol Ware::item(bool looseCap) const {
    const Pose resting = Move{.held = held}.heldAt({});
    Pose lifted = resting;
    // In the hand it leans less than at rest: a resting angle of 76 degrees becomes 57.
    lifted.rotation *= 0.75;

    Timeline t("Ingredient", heldFrame);
    t.add(zone(112, 136));
    t.add(full).frame(fullFrame).pose(resting);
    t.add(emptied).frame(emptiedFrame).pose(resting);
    t.add(full).frame(heldFrame).pose(lifted);
    // The first look is the closed lid and the second is what follows on opening. With a loose cap
    // that is nothing, since `cap` shows the hop instead.
    if (lidded) t.add("a", looks("Lid", {lidded->lid(), looseCap ? nothing() : flyingLid(*lidded)}));
    t.stop(fullFrame);
    return t;
}

// Needs `lidded` to be set, as it is by `closed`. The shadow appears on the last frame only, once
// the lid has landed.
Symbol Ware::cap(Point pack) const {
    Timeline t("Cap", hopFrames);
    t.add(props::shadow(90, lidded->lid().box().height / 2 - 8)).frame(hopFrames);
    addHop(t, *lidded, pack + *lidded->lidCentre, {}, 1);
    t.stop(1).stop(hopFrames);
    return t;
}

namespace wares {

Ware open(const Ingredient& ingredient, const Held& held) {
    const double width = ingredient.full().box().width;
    return {ingredient.full(), ingredient.empty(),
            shadow(width * held.scale + 56, ingredient.foot * held.scale - 4), pouring(ingredient), held};
}

Ware closed(const Ingredient& ingredient) {
    Ware ware = open(ingredient);
    ware.lidded = ingredient;
    return ware;
}

Ware bowlOf(const Vessel& vessel, const Contents& contents, Flow flow) {
    return {vessel.holding(contents), vessel.holding({}), vessel.shadow(),
            pouring(Pourable(vessel, contents, {}, flow))};
}

Ware droppingIn(Ware ware, double foot) {
    constexpr int letGo = 16;
    constexpr int landing = 28;
    constexpr int settled = 35;
    // The ware waits 600 above its place up to frame 16, falls until frame 28 and is squashed on
    // its foot for the 7 frames up to 35. The shadow fades in over the same frames as the fall, so
    // the two must share these numbers.
    Timeline fall("DroppingIn", settled);
    squash(fall.add(ware.full).at(0, -600).key(letGo).key(landing, Ease::In).at(0, 0), foot,
           settled - landing);
    Timeline shade("GrowingShadow", landing);
    shade.add(ware.shadow).alpha(0).key(letGo).key(landing, Ease::In).alpha(1);
    // Only the full look is replaced, so the emptied one does not fall in again.
    ware.full = fall.stop(settled);
    ware.shadow = shade.stop(landing);
    return ware;
}

Ware spoon() {
    return stirrer(woodenSpoon(), posed(shadow(380), {-10, 30, 1, 0.9, -12}), {1.15, 76});
}

Ware mixer(Side side, Color dye) {
    const bool onLeft = side == Side::Left;
    const double sign = onLeft ? -1 : 1;
    return stirrer(handMixer(dye), posed(shadow(250), {onLeft ? -92.0 : 64, 120}), {1.1, 90 * sign, onLeft});
}

Ware egg() {
    const Art whole = art("props/ingredients/egg");
    const auto crack = [](Bowl& bowl, const Move& move, const Contents& after) { bowl.crack(move, after); };
    return {whole, whole, nothing(), crack};
}

Ware pieces(Symbol look) {
    const auto drop = [](Bowl& bowl, const Move& move, const Contents& after) {
        bowl.drop(move.first, move.last, {0, -130}, after);
    };
    return {look, look, nothing(), drop};
}

}  // namespace wares

}  // namespace recipes
