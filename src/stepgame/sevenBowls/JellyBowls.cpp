/*
 * Takes the seven bowls from their arrival, through colouring, to the front row where they wait
 * for the moulds. In the colouring each bowl is a clip of its own with three frames, which the
 * scene switches when it is tapped and when its dripping has ended, so the bowls can be done in
 * any order. The ladling runs on the main timeline instead, one bowl after another. Items count
 * from 1, and ladleFrames from 0.
 */
#include "stepgame/sevenBowls/JellyBowls.h"

#include "engine/Text.h"
#include "props/Bowl.h"
#include "props/Hints.h"
#include "props/Sparkles.h"
#include "quarnel/MusicController.h"
#include "stepgame/Arming.h"
#include "stepgame/Fillings.h"
#include "stepgame/Portions.h"
#include "stepgame/sevenBowls/Stove.h"

namespace stepgame::sevenBowls {

using namespace engine;
using namespace props;
using quarnel::music;

namespace {

/// The frame on which each bowl's ladle is armed, and the first one after them.
constexpr int ladleFrames[] = {firstLadleFrame, 116, 138, 160, 182, 204, 226, firstMouldFrame};
// Shared by the ladle that dips, the one that is dragged, the start of the pour and the ladle that
// leaves, so each takes over where the last one stood.
constexpr Point ladlePlace = mouth + Point{0, -14};
/// The bottle of colour leans in its bowl.
constexpr Point bottlePlace{8, -22};
constexpr Held bottleHeld{0.72, 14};

Point bowlPlace(int item) {
    return inTwoRows(item, {620, 440}, {180, 184});
}

// The same drops end the dripping, stand in the bowl while it waits and start the ladling, so a
// change of level here stays consistent across all three.
Contents colourDrops(int item) {
    return {0.16, itemColour(item)};
}

Symbol standing(const Contents& contents) {
    return group({jellyBowl().shadow(), jellyBowl().holding(contents)});
}

Symbol bowlWithBottle(int item) {
    const Vessel bowl = jellyBowl();
    Timeline t("BowlWithBottle");
    t.add(bowl.shadow());
    // The back, the bottle and the front are added in this order to make the bottle stand inside
    // the glass. The pictures are scaled by hand here, since they are taken singly from the
    // vessel.
    t.add(bowl.picture("back")).scale(bowl.scale);
    t.add(foodColour(item).full()).at(bottlePlace).scale(bottleHeld.scale).rotate(bottleHeld.angle);
    t.add(bowl.picture("front")).scale(bowl.scale);
    return t;
}

/// The sound of the colour running in, and the ring that it makes.
Symbol pourClip(int item) {
    Timeline t("PourClip", 10);
    t.add(art("props/effects/ripple", itemColour(item))).scale(0.2).key(10).scale(0.6).alpha(0);
    // Several bowls may be dripping at once, so the sound is started only when it is not running
    // yet.
    t.script(1, [](Clip&) {
        if (!music().isActive("Yeti")) music().play("Yeti", 1);
    });
    t.script(10, [](Clip&) { music().stop("Yeti"); });
    return t;
}

Symbol dripping(int item) {
    const Move move{.first = 1,
                    .last = 36,
                    .start = 9,
                    .beats = {14, 19, 24},
                    .from = bottlePlace,
                    .to = Point{140, -760},
                    .held = bottleHeld};
    Timeline t("Dripping", move.last);
    t.add(jellyBowl().shadow());
    Bowl(jellyBowl()).pour(foodColour(item), move, colourDrops(item)).addTo(t);
    // Frames 15 to 24 are ten, the length of the pour clip, so both its starting and its stopping
    // script are reached. The ring lies on the surface at the drops' level.
    t.add(pourClip(item)).frames(15, 24).at(jellyBowl().surface(colourDrops(item).level));
    return playedOnce(t);
}

Symbol bowlToTap(int item) {
    Timeline t("BowlToTap", done);
    // The zone has no frame of its own, so the tap area is there in all three states.
    t.add(zone(Rect::around({0, -10}, 170, 170)));
    t.add(bowlWithBottle(item)).frame(idle).passive();
    // The scene looks this child up by name and waits for its last frame. It exists on the busy
    // frame alone, which also tells the scene which bowls are still dripping.
    t.add("secondMC", dripping(item)).frame(busy).passive();
    t.add(standing(colourDrops(item))).frame(done).passive();
    return t;
}

void addColouring(Timeline& t, int item) {
    const Point at = bowlPlace(item);
    // The bowl slides in from 780 to the right and arrives two frames before bowlsFrame, where the
    // clip for tapping replaces it on the same spot.
    Placement& arriving = t.add(bowlWithBottle(item)).frames(stirEnd + 1, bowlsFrame - 1).passive();
    arriving.at(at).by(780, 0).key(bowlsFrame - 2, Ease::Out).at(at);
    t.add(numbered("bow_", item), bowlToTap(item)).frame(bowlsFrame).at(at).showing(idle);
    t.add(numbered("tip_", item), hintClip(tapHint(), Tip::TIP7))
        .frame(bowlsFrame)
        .at(at)
        .by(10, 20)
        .scale(0.62);
    t.add(standing(colourDrops(item))).frames(bowlsFrame + 1, ladleFrames[item - 1]).at(at).passive();
}

void addLadling(Timeline& t, int item) {
    const int armed = ladleFrames[item - 1];
    // The full bowl is back when the next ladle is armed. For item 2 that is from 116 to 138: a
    // move of 22 frames with the pour ending on its 15th. The seventh entry is followed by
    // firstMouldFrame, so stoveLeaves cuts that turn short.
    const int back = std::min(ladleFrames[item], stoveLeaves);
    const Point at = bowlPlace(item);
    const Move move{.first = 1,
                    .last = back - armed,
                    .start = 5,
                    .end = back - armed - 7,
                    .to = ladlePlace,
                    .side = Side::Right};
    Timeline pouring("Ladling", move.last);
    pouring.add(jellyBowl().shadow()).at(at);
    Bowl(jellyBowl(), colourDrops(item), at)
        .pour(ladleful(clearJelly, Flow::Liquid), move, liquidJelly(item))
        .addTo(pouring);

    Placement& full = t.add(standing(liquidJelly(item))).frames(back, firstMouldFrame - 1).at(at).passive();
    // The bowl keeps its place until the stove has begun to leave, and reaches the front row on
    // the last frame before the moulds' turns.
    full.key(stoveLeaves + 1).key(firstMouldFrame - 1).at(inFrontRow(item));
    t.add(pouring).frames(armed + 1, back - 1).inStep().passive();
    t.add(sparkleBurst(100)).frames(back - 3, std::min(back + sparkleBurstFrames, firstMouldFrame)).at(at);
    armDrag(t, armed,
            {.look = ladle(clearJelly), .from = ladlePlace, .to = at, .target = {200, 200}, .shadow = false});
    soundBetween(t, "Yeti", armed + 1, ladleFrames[item] - 1);
}

}  // namespace

Vessel jellyBowl() {
    return glassBowl(0.84);
}

Contents liquidJelly(int item) {
    return {0.8, itemColour(item)};
}

Point inFrontRow(int item) {
    // The middle bowl, item 4, is at x 640. The others are 172 apart, from 124 for item 1 to 1156
    // for item 7.
    return {640 + 172.0 * (item - 4), 634};
}

void addJellyBowls(Timeline& t) {
    // All bowls are added before any ladling, so that a ladle passes in front of the bowls and not
    // behind some of them.
    for (int item = 1; item <= colourCount; ++item) addColouring(t, item);
    Placement& dipping = t.add(ladle(clearJelly)).frames(bowlsFrame + 1, firstLadleFrame - 1).passive();
    // The last key falls on the frame where the drag is armed, one after this ladle has gone, so
    // the dragged one completes the movement.
    dipping.at(ladlePlace).by(60, -440).key(firstLadleFrame, Ease::Out).at(ladlePlace);
    for (int item = 1; item <= colourCount; ++item) addLadling(t, item);
    leaveWithStove(t.add(ladle(clearJelly)).from(stoveLeaves).at(ladlePlace));
}

}  // namespace stepgame::sevenBowls
