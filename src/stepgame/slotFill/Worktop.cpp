#include "stepgame/slotFill/Worktop.h"

#include "engine/Tweens.h"
#include "props/Bowl.h"
#include "props/Kitchens.h"
#include "props/Sparkles.h"
#include "stepgame/Arming.h"
#include "stepgame/Batter.h"
#include "stepgame/Fillings.h"
#include "stepgame/lists/SteadyHint.h"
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

void slideIn(Node& node, double distance) {
    const double rest = node.x();
    node.setX(rest + distance);
    tween(node, 0.6, {.x = rest}, Ease::InOut);
}

Symbol leaving(const Symbol& look, Point by) {
    constexpr int frames = 18;
    Timeline t("Leaving", frames + 1);
    t.add(look).until(frames).passive().key(frames).by(by.x, by.y);
    return playedOnce(t);
}

/// Each `play` takes one ladleful out of it.
Symbol drainingBowl(const Vessel& vessel) {
    constexpr int framesEach = 12;
    Timeline t("BatterBowl", 1 + colourCount * framesEach);
    Bowl(vessel, pancakeBatter()).change(2, t.frameCount(), {}).addTo(t);
    for (int frame = 1; frame <= t.frameCount(); frame += framesEach) t.stop(frame);
    return t;
}

void addBatter(Timeline& t) {
    Vessel vessel = batterBowl();
    vessel.scale = 0.85;
    t.add(vessel.shadow()).until(coloursFrame - 1).at(bowlPlace);
    t.add("bowl", drainingBowl(vessel)).until(coloursFrame - 1).at(bowlPlace).passive();
    t.add(sparkleBurst(130)).frame(fillFrame).at(mouth);
    t.add("conter", cupsToFill()).until(coloursFrame);
    armDrag(t, ladleFrame, {.look = ladle(), .from = {470, 630}, .to = mouth, .target = {340, 250}});
    t.add("gensui", ladle(palette::batter)).frames(fillFrame, coloursFrame - 1).tier(Tier::Hint);
    t.add(leaving(vessel.holding({}), {-100, -720})).frames(coloursFrame, colourFrame).at(bowlPlace);
}

/// The look slides in to be tapped, and leaves when it has been.
void armArrival(Timeline& t, int frame, const Symbol& look, Point exit) {
    armTap(t, frame, {.look = withShadow(look), .at = tapPlace, .shadow = false});
    t.script(frame, [](Clip& scene) { slideIn(scene.child("aa"), -420); });
    t.add(leaving(withShadow(look), exit)).frame(frame + 1).at(tapPlace);
}

/// Frame N shows what dish N is waiting for, and the last frame nothing.
Symbol wishes(const ItemLook& look, Point (*place)(int), Point offset) {
    Timeline t("Wishes", colourCount + 1);
    for (int item = 1; item <= colourCount; ++item) {
        t.add(wishBubble(look(item))).frame(item).at(place(item) + offset).scale(0.62);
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
        slideIn(cups, -cupsShift);
    });
    armArrival(t, coloursFrame, art("props/ingredients/food_colours"), {-480, 0});
    addList(t, colourFrame, [](int item) { return foodColour(item).full(); }, cupPlace,
            {cupsShift + 84, -124});
}

void addHotPlates(Timeline& t) {
    t.add(leaving(colouredCups(), {-1200, 0})).frame(cookFrame).at(cupsShift, 0);
    t.add("conter2", make<StationRow>()).from(cookFrame).setUp([](Node& row) { slideIn(row, 1100); });
    armArrival(t, platesFrame, hotPlate(1), {-1200, 0});
    addList(t, cookFrame, colouredCup, stationPlace, {80, -100});
}

}  // namespace

Timeline worktop() {
    Timeline t("SlotFillScene", lastFrame);
    t.add(kitchenCounter(Kitchen::Pancake));
    addBatter(t);
    addColours(t);
    addHotPlates(t);
    for (int frame : {fillFrame, colourFrame, cookFrame}) t.add("guide", make<SteadyHint>()).frame(frame);
    t.add(twinkles({260, 300, 960, 360}, 12)).frame(lastFrame);
    return t;
}

}  // namespace stepgame::slotFill
