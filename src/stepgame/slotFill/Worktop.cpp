/*
 * Places everything the slot scene shows, phase by phase: bowl and cups, the food colours, then
 * the hot plates. Names such as gensui, List, wish and tip are used again in later phases, so the
 * scene's code finds the current one under the same name. New groups slide in from where the last
 * phase left off or from outside, and the looks to be tapped leave in the same way. The scene adds
 * its own scripts to the timeline that is returned.
 */
#include "stepgame/slotFill/Worktop.h"

#include "engine/Tweens.h"
#include "props/Bowl.h"
#include "props/Buttons.h"
#include "props/Kitchens.h"
#include "props/Sparkles.h"
#include "stepgame/Arming.h"
#include "stepgame/Batter.h"
#include "stepgame/Fillings.h"
#include "stepgame/SteadyHint.h"
#include "stepgame/slotFill/Cups.h"
#include "stepgame/slotFill/PagedList.h"
#include "stepgame/slotFill/StationRow.h"

namespace stepgame::slotFill {

using namespace engine;
using namespace props;

namespace {

constexpr Point bowlPlace{212, 490};
constexpr Point mouth = bowlPlace - Point{0, 44};
constexpr Point tapPlace{230, 520};
/// The cups move up to the list once the bowl has gone.
constexpr double cupsShift = -150;

// Takes the present x as the place to end at, so it has to run once the node stands at its final
// place and before anything else moves it.
void slideIn(Node& node, double distance) {
    const double rest = node.x();
    node.setX(rest + distance);
    tween(node, 0.6, {.x = rest}, Ease::InOut);
}

Symbol leavingCups() {
    constexpr int frames = 18;
    // The extra frame is empty, so nothing is left over when the clip stops at its end.
    Timeline t("LeavingCups", frames + 1);
    t.add(colouredCups()).until(frames).passive().key(frames).by(-1200, 0);
    return playedOnce(t);
}

/// Each `play` takes one ladleful out of it; with the last it leaves.
Symbol drainingBowl() {
    constexpr int framesEach = 12;
    // With seven cups this is 85, and the stops are 1, 13 and so on up to 73. The seventh play
    // finds no stop ahead and runs to the end, 92, sliding the bowl out from 79.
    constexpr int empty = 1 + colourCount * framesEach;
    Vessel vessel = batterBowl();
    vessel.scale = 0.85;
    Timeline draining("Draining", empty);
    draining.add(vessel.shadow());
    Bowl(vessel, pancakeBatter()).change(2, empty, {}).addTo(draining);

    Timeline t("BatterBowl", empty + 7);
    t.add(draining).inStep().key(empty - 6).key(t.frameCount(), Ease::In).by(-440, 0);
    for (int frame = 1; frame < empty; frame += framesEach) t.stop(frame);
    return playedOnce(t);
}

void addBatter(Timeline& t) {
    t.add("bowl", drainingBowl()).until(coloursFrame).at(bowlPlace).passive();
    t.add(sparkleBurst(130)).frame(fillFrame).at(mouth);
    t.add("conter", cupsToFill()).until(coloursFrame);
    armDrag(t, ladleFrame, {.look = ladle(), .from = {470, 630}, .to = mouth, .target = {340, 250}});
    // The ladle ends one frame before coloursFrame. Later the name belongs to an ItemCursor, so
    // the scene may ask for its cursor only after this.
    t.add("gensui", ladle(palette::batter)).frames(fillFrame, coloursFrame - 1).tier(Tier::Hint);
}

/// The look slides in to be tapped, and leaves when it has been.
void armArrival(Timeline& t, int frame, const Symbol& look, double exit) {
    // It stays one frame longer than the tap, because the next frame still needs the node to slide
    // it out.
    armTap(t, frame, {.look = withShadow(look), .at = tapPlace, .shadow = false, .until = frame + 1});
    t.script(frame, [](Clip& scene) { slideIn(scene.child("aa"), -420); });
    t.script(frame + 1, [exit](Clip& scene) {
        // Further taps are not wanted while it leaves.
        scene.child("aa").ignorePointer();
        tween(scene.child("aa"), 0.6, {.x = exit}, Ease::InOut);
    });
}

/// Frame N shows what dish N is waiting for, and the last frame nothing.
Symbol wishes(const ItemLook& look, Point (*place)(int), Point offset) {
    // The extra frame without a bubble is the one that the guide selects when there is nothing to
    // wish for.
    Timeline t("Wishes", colourCount + 1);
    for (int item = 1; item <= colourCount; ++item) {
        t.add(wishBubble(look(item))).frame(item).at(place(item) + offset).scale(0.72);
    }
    return t;
}

void addList(Timeline& t, int frame, const ItemLook& look, Point (*place)(int), Point wishOffset) {
    t.add("wish", wishes(look, place, wishOffset)).frame(frame).showing(colourCount + 1).passive();
    t.add("List", pagedList(look)).frame(frame);
    t.add("gensui", make<ItemCursor>(look)).frames(frame - 1, frame);
}

void addColours(Timeline& t) {
    t.add("conter1", cupsToColour()).frames(colourFrame, platesFrame).at(cupsShift, 0).setUp([](Node& cups) {
        // The cups rest at -150 and start 150 to the right of that, at 0, exactly where the cups
        // of the first phase stood, so they seem to be the same ones moving over.
        slideIn(cups, -cupsShift);
    });
    armArrival(t, coloursFrame, fitted(art("props/ingredients/food_colours"), 270, 270), -250);
    addList(t, colourFrame, [](int item) { return foodColour(item).full(); }, cupPlace,
            {cupsShift + 92, -134});
}

void addHotPlates(Timeline& t) {
    t.add(leavingCups()).frame(cookFrame).at(cupsShift, 0);
    t.add("conter2", make<StationRow>()).from(cookFrame).setUp([](Node& row) { slideIn(row, 1100); });
    armArrival(t, platesFrame, hotPlate(1), -970);
    addList(t, cookFrame, colouredCup, stationPlace, {88, -110});
}

}  // namespace

Timeline worktop() {
    Timeline t("SlotFillScene", lastFrame);
    t.add(kitchenCounter(Kitchen::Pancake));
    addBatter(t);
    addColours(t);
    addHotPlates(t);
    for (int frame : {fillFrame, colourFrame, cookFrame}) {
        t.add("tip", hintClip(make<SteadyHint>())).frame(frame);
        // An item stays in the hand when the finger lifts, so its dish is to be touched.
        t.add("tip2", hintClip(tapHint())).frame(frame).hidden();
    }
    // The list has gone by now, so the row of finished plates moves left into the free room.
    t.script(lastFrame, [](Clip& scene) { tween(scene.child("conter2"), 0.8, {.x = -104}, Ease::InOut); });
    t.add(twinkles({160, 300, 960, 360}, 12)).frame(lastFrame);
    return t;
}

}  // namespace stepgame::slotFill
