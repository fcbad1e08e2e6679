/*
 * Draws the hot plates and takes each from empty to done. A plate's state is kept in its nodes:
 * the alpha of its drop spot tells that it is filled, the visible ring t that it waits to be
 * started, and the visible display mc that it cooks. The calls go fill, start, finish, and each
 * step clears the sign of the one before or sets its own, so the scene needs no table of plates.
 * Colours are chosen by frame, with one frame for each item.
 */
#include "stepgame/slotFill/StationRow.h"

#include <cmath>

#include "engine/Text.h"
#include "engine/Tweens.h"
#include "props/Buttons.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "stepgame/Fillings.h"
#include "stepgame/slotFill/Cups.h"
#include "stepgame/slotFill/Slot.h"

namespace stepgame::slotFill {

using namespace engine;
using namespace props;

namespace {

// Shared by the heat on the plate and the dial of the display. The pancake's landing, 30 frames
// after the cooking starts on 2, has to come before these are over.
constexpr int cookingFrames = 35;
constexpr Point buttonPlace{0, 66};
constexpr double buttonSize = 68;
constexpr double pancakeScale = 0.38;
/// A start button is pale until there is batter on its plate, so that the child sees which ones work.
constexpr double idleButtonAlpha = 0.45;

Art piece(const char* name, int item) {
    return art(std::string("stepgame/hotplates/") + name, itemColour(item));
}

Art batter(int item) {
    return art("props/vessels/surface", itemColour(item));
}

/// Frame N shows the piece in the colour of item N.
Symbol inEveryColour(const std::function<Art(int)>& look) {
    Timeline t("Colours", colourCount);
    for (int item = 1; item <= colourCount; ++item) t.add(look(item)).frame(item);
    return t;
}

Symbol station(int item) {
    Timeline heat("Heat");
    heat.add(art("stepgame/chocolate/heat")).at(0, 12).scale(0.83, 0.87);
    Timeline t("Station", done);
    t.add(piece("plate", item));
    t.add(slotDoneAnimation(heat, cookingFrames)).frame(busy);
    t.add(roundButton(Icon::Tick, palette::green, buttonSize)).frame(done).at(buttonPlace);
    return t;
}

/// The batter bubbles and sets, and the pancake turns over in the air.
Symbol cooking(int item) {
    constexpr int toss = 17;
    constexpr int landing = 32;
    constexpr Point lying{0, -14};
    Timeline t("Cooking", landing + 8);
    // Frame 1 is left empty for the wait before the start. The batter stays until the toss frame
    // itself, one frame longer than the pancake that fades in over it.
    t.add(batter(item)).frames(2, toss).scale(pancakeScale);
    Placement& setting = t.add(pancake(item)).frames(2, toss - 1).at(0, -6).scale(pancakeScale).alpha(0);
    setting.key(6).key(toss - 2).at(lying).alpha(1);
    t.add(simmering(itemColour(item), 56)).frames(2, toss - 1).at(0, -6);
    trace(t, pancake(item), toss, landing - 1, [&](int frame) {
        const double way = progress(frame, toss, landing);
        // The width stays the same and only the height scale changes, which makes the flat picture
        // seem to turn over.
        return Pose{0, lying.y - 120 * hump(way), pancakeScale, pancakeScale * hump(2 * way + 0.5),
                    14 * hump(2 * way)};
    });
    squash(t.add(pancake(item)).from(landing).at(lying).scale(pancakeScale), 90);
    t.add(steam(110)).from(landing).scale(0.7);
    t.add(sparkleBurst(110)).from(landing);
    // Waits on 1 until start sends it to 2, and rests on the last frame with the pancake lying on
    // the plate.
    t.stop(1).stop(t.frameCount());
    return t;
}

Symbol dropSpot(int item) {
    Timeline pouring("Pouring", 27);
    pour(pouring, cupful(item), {.first = 2, .last = 27, .start = 6, .end = 17, .to = Point{160, -760}},
         {.height = 80, .scale = 0.6});
    pouring.stop(1).stop(27);

    Timeline t("DropSpot");
    t.add(zone({-118, -76, 236, 170}));
    // Starts at no size and grows while the cup is poured. It is a separate piece from the
    // cooking, so the batter can lie there for as long as the child waits.
    t.add("mc2", inEveryColour(batter)).showing(item).scale(0).passive();
    t.add("mc1", cooking(item)).passive();
    t.add("pouring", pouring).passive();
    return t;
}

Symbol control(int item) {
    Timeline running("RunningDisplay", cookingFrames + 1);
    running.add("mc1", inEveryColour([](int colour) { return piece("dial", colour); })).showing(item);
    running.add("mc2", inEveryColour([](int colour) { return piece("dial_hand", colour); }))
        .showing(item)
        .key(running.frameCount(), Ease::Linear)
        .rotate(360);

    Timeline t("Control");
    t.add("btnPlay", button(group({zone(110, 100), roundButton(Icon::Play, palette::pink, buttonSize)})))
        .alpha(idleButtonAlpha);
    t.add("t", pulsing(art("props/ui/tap_ring"))).hidden().passive();
    t.add("mc", running).hidden().passive();
    return t;
}

Timeline timeline() {
    Timeline t("StationRow");
    for (int item = 1; item <= colourCount; ++item) {
        const Point at = stationPlace(item);
        t.add(shadow(240, 98)).at(at).passive();
        t.add(numbered("a", item), station(item)).at(at).showing(idle).passive();
        // Alpha 0 stands for an empty plate: filled reads it, and fill raises it. Nothing else
        // should fade the spot.
        t.add(numbered("c", item), dropSpot(item)).at(at).alpha(0);
        t.add(numbered("b", item), control(item)).at(at + buttonPlace);
    }
    return t;
}

}  // namespace

StationRow::StationRow() : Clip(timeline()) {
    takesPointer = false;
    for (int item = 1; item <= colourCount; ++item) {
        // The control lets its button be the target, so the button's parent gives the number. The
        // spot does the opposite and is the target itself, as its own name is read.
        control(item).takesPointer = spot(item).childrenTakePointer = false;
    }
}

Node& StationRow::spot(int item) const {
    return child(numbered("c", item));
}

Node& StationRow::control(int item) const {
    return child(numbered("b", item));
}

Node& StationRow::startButton(int item) const {
    return control(item).child("btnPlay");
}

bool StationRow::ready(int item) const {
    return control(item).child("t").visible;
}

// Meant to be called once for each plate; the caller checks filled first, and a second call would
// pour again.
void StationRow::fill(int item) {
    control(item).child("t").visible = true;
    tween(startButton(item), 0.3, {.alpha = 1});
    // From here on filled is true, so further moves over the spot are refused even while the
    // batter is still pouring.
    spot(item).setAlpha(1);
    spot(item).clip("pouring").gotoAndPlay(2);
    tween(spot(item).child("mc2"), 0.65, {.scaleX = pancakeScale, .scaleY = pancakeScale}, Ease::In);
}

void StationRow::start(int item) {
    if (!ready(item)) return;
    control(item).clip("t").stop();
    // Hiding the ring makes ready false, so a second press does nothing. The poured batter is
    // hidden because the cooking shows its own at the same scale from frame 2.
    control(item).child("t").visible = spot(item).child("mc2").visible = false;
    control(item).child("mc").visible = true;
    control(item).clip("mc").gotoAndPlay(1);
    clip(numbered("a", item)).gotoAndStop(busy);
    spot(item).clip("mc1").gotoAndPlay(2);
}

bool StationRow::finish(int item) {
    Clip& running = control(item).clip("mc");
    // The plate reaches done by itself when its heat has faded. A display that is hidden means
    // that the plate was never started or has already been reported.
    if (!running.visible || clip(numbered("a", item)).currentFrame() != done) return false;
    running.stop();
    running.visible = startButton(item).visible = false;
    return true;
}

// The play button is at full strength here, unlike on an empty plate in the row.
Symbol hotPlate(int item) {
    Timeline t("HotPlate");
    t.add(piece("plate", item));
    t.add(roundButton(Icon::Play, palette::pink, buttonSize)).at(buttonPlace);
    return t;
}

}  // namespace stepgame::slotFill
