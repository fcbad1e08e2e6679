/*
 * Gives each of the seven bowls a turn of 30 frames, in which a tap rights the mould, a drag
 * brings the bowl and a clip does the rest by itself. addWaiting shows everything that stands
 * about before a turn, and addTurn replaces it piece by piece from the tap on. The clips are
 * placed at the mould, so the positions inside them are relative to it. The flip is shared: once
 * to right the empty mould and once to turn out the jelly.
 */
#include "stepgame/sevenBowls/Moulds.h"

#include "props/Bowl.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "stepgame/Arming.h"
#include "stepgame/Fillings.h"
#include "stepgame/Portions.h"
#include "stepgame/sevenBowls/JellyBowls.h"
#include "stepgame/sevenBowls/Stove.h"

namespace stepgame::sevenBowls {

using namespace engine;
using namespace props;

namespace {

constexpr int turnFrames = 30;
constexpr int flipFrames = 8;
constexpr VesselShape mouldShape{"mould", {62, -36}, 48, -22, -35, {36, 42, 47, 51, 53}};

Vessel mould(int item) {
    // The vessel holds a pointer to the shape, which is why the shape is a constant of the file
    // and not a local one.
    return {&mouldShape, itemColour(item)};
}

Art upturnedMould(int item) {
    return art("stepgame/jelly/mould_upturned", itemColour(item));
}

Point mouldPlace(int item) {
    return {inFrontRow(item).x, 424};
}

// Item 1 is tapped on firstMouldFrame and item 2 thirty frames later. Within a turn, the drag is
// armed one frame after the tap and the pour starts two after it.
int tapFrame(int item) {
    return firstMouldFrame + turnFrames * (item - 1);
}

/// Half a somersault, in the middle of which one look turns into the other.
void addFlip(Timeline& t, const Symbol& before, const Symbol& after, int first) {
    // Both looks follow the same path. The second is drawn 180 degrees back, because it shows the
    // object already turned over, and so it ends upright.
    const auto poseOn = [=](int frame, double turnedAlready) {
        const double way = progress(frame, first - 1, first + flipFrames);
        return poseAt({0, -70 * hump(way)}, 1, 180 * way - turnedAlready);
    };
    // With first = 1 the old look has frames 1 to 4 and the new one 5 to 8. The resting poses
    // belong to the frames on either side, 0 and 9.
    const int middle = first + flipFrames / 2;
    trace(t, before, first, middle - 1, [&](int frame) { return poseOn(frame, 0); });
    trace(t, after, middle, first + flipFrames - 1, [&](int frame) { return poseOn(frame, 180); });
}

Symbol turningUp(int item) {
    Timeline t("TurningUp", flipFrames + 8);
    addFlip(t, upturnedMould(item), mould(item).holding({}), 1);
    // The landing starts on frame 9, right after the flip, and squashes the mould against its
    // foot.
    squash(t.add(mould(item).holding({})).from(flipFrames + 1), mouldShape.foot);
    return playedOnce(t);
}

Symbol wobblingJelly(int item) {
    constexpr int period = 20;
    constexpr double size = 1.15;
    Timeline t("WobblingJelly", period);
    trace(t, jelly(item), 1, period, [](int frame) {
        // The width grows by as much as the height shrinks, and pinning to the foot keeps the
        // jelly on its saucer while it wobbles.
        const double wobble = 0.05 * hump(2.0 * frame / period);
        return pinned({0, 0, size + wobble, size - wobble}, {0, 38}, {0, mouldShape.foot});
    });
    return t;
}

void addFrost(Timeline& t, int first) {
    for (int flake = -2; flake <= 2; ++flake) {
        // Integer division: the three middle flakes are born at once and the outer two, 4 / 2, two
        // frames later.
        const int born = first + flake * flake / 2;
        Placement& falling =
            t.add(art("stepgame/jelly/snowflake")).frames(born, born + 16).at(30 * flake, -130);
        falling.scale(0.4).key(born + 10, Ease::Out).by(6 * flake, 70).scale(1).rotate(60);
        falling.key(born + 16).by(0, 20).alpha(0);
    }
}

/// The jelly runs in and sets; the mould turns over and lifts off.
Symbol moulding(int item) {
    constexpr int poured = 26;
    constexpr int turnedOver = poured + flipFrames;
    // In the clip's own units, as its origin is the mould: (0, 210) for every item.
    const Point bowlPlace = inFrontRow(item) - mouldPlace(item);
    const Contents full{0.95, itemColour(item)};
    const Move move{.first = 1,
                    .last = poured,
                    .start = 5,
                    .end = 18,
                    .to = bowlPlace,
                    .side = item <= 4 ? Side::Right : Side::Left};
    Timeline pouring("Pouring", poured);
    Bowl(mould(item)).pour({jellyBowl(), liquidJelly(item), {}, Flow::Liquid}, move, full).addTo(pouring);

    Timeline t("Moulding", turnedOver + 14);
    // From frame 26 the emptied bowl stands here by itself, as the pouring that drew it ends on
    // 25.
    t.add(group({jellyBowl().shadow(), jellyBowl().holding({})})).from(poured).at(bowlPlace);
    t.add(pouring).until(poured - 1).inStep();
    // The flip takes frames 26 to 33. On 34 the jelly appears on the spot, with the mould still
    // over it, and the mould then rises and fades until 47.
    addFlip(t, mould(item).holding(full), upturnedMould(item), poured);
    addFrost(t, move.end);
    t.add(wobblingJelly(item)).from(turnedOver);
    Placement& lifted = t.add(upturnedMould(item)).frames(turnedOver, turnedOver + 13);
    lifted.key(turnedOver + 8).by(0, -110).key(turnedOver + 13).by(0, -20).alpha(0);
    t.add(sparkleBurst(110)).from(turnedOver + 4);
    // The clip has 48 frames but the next tap comes 28 after its start, so it runs on its own and
    // may still be going then. It is placed without an end, which leaves the finished jelly in
    // view.
    return playedOnce(t);
}

void addWaiting(Timeline& t, int item) {
    const auto slideIn = [&](const Symbol& look) -> Placement& {
        Placement& placed = t.add(look).from(stoveLeaves + 1).at(mouldPlace(item)).by(0, -500).passive();
        return placed.key(stoveLeaves + 4).key(firstMouldFrame - 1, Ease::Out).at(mouldPlace(item));
    };
    // The saucer has no end and stays for the jelly. The mould goes a frame before its tap, which
    // draws the same look.
    slideIn(saucer(item, mouldShape.foot));
    slideIn(upturnedMould(item)).until(tapFrame(item) - 1);
    t.add(jellyBowl().shadow()).frames(firstMouldFrame, tapFrame(item)).at(inFrontRow(item)).passive();
    t.add(jellyBowl().holding(liquidJelly(item)))
        .frames(firstMouldFrame, tapFrame(item))
        .at(inFrontRow(item))
        .passive();
}

void addTurn(Timeline& t, int item) {
    const int tap = tapFrame(item);
    const Point at = mouldPlace(item);
    armTap(t, tap,
           {.look = upturnedMould(item), .at = at, .area = {170, 160}, .item = "bb", .shadow = false});
    // The mould turns up on the frame where the drag waits, and the moulding clip, which holds a
    // mould of its own, replaces it on the next.
    t.add(turningUp(item)).frame(tap + 1).at(at).passive();
    armDrag(t, tap + 1,
            {.look = jellyBowl().holding(liquidJelly(item)),
             .from = inFrontRow(item),
             .to = at,
             .target = {220, 190}});
    t.add(moulding(item)).from(tap + 2).at(at).passive();
    soundBetween(t, "Yeti", tap + 2, tap + turnFrames - 1);
}

}  // namespace

void addMoulds(Timeline& t) {
    // Everything that waits is added first, so that a carried bowl passes over the neighbours
    // whose turn is still to come.
    for (int item = 1; item <= colourCount; ++item) addWaiting(t, item);
    for (int item = 1; item <= colourCount; ++item) addTurn(t, item);
}

}  // namespace stepgame::sevenBowls
