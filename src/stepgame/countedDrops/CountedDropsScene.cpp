/*
 * Runs the weighing, melting and pouring of four chocolate squares as one timeline whose frames
 * wait in turn for a tap, a drag or a swipe. The add functions each lay out one stage of the work,
 * and their frame ranges meet so that a still piece gives way to a moving one in the same place.
 * On frame 29 control passes to the drop callbacks, which count the squares and let the timeline
 * play on after the last. From frame 31 the bowl melts, is poured on the tray, and the sheet is
 * smoothed on the final frame.
 */
#include "stepgame/countedDrops/CountedDropsScene.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "props/Hints.h"
#include "props/Kitchens.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "props/Vessel.h"
#include "stepgame/Arming.h"
#include "stepgame/Tool.h"
#include "stepgame/countedDrops/ChocolateMaking.h"

namespace stepgame {

using namespace engine;
using namespace props;
using namespace chocolate;

namespace {

// Frame 30 lies between counting and melting and holds the swipe that sends the bowl to the
// warmer.
constexpr int countingFrame = 29;
constexpr int meltingFrame = 31;
constexpr int smoothingFrame = 52;
constexpr Point display = scalePlace + Point{-42, 33};
constexpr Point powerButton = scalePlace + Point{84, 34};

Symbol scale() {
    return group({shadow(380, 96), picture("scale")});
}

/// The scale is switched on and given the bowl.
void addScale(Timeline& t) {
    t.add(scale()).until(meltingFrame - 1).at(scalePlace);
    armTap(t, 1, {.look = nothing(), .at = powerButton, .area = {240, 200}});
    t.add("tiemmc", counter()).frames(2, meltingFrame - 1).at(display).passive();
    t.add(sparkleBurst(110)).frames(2, 14).at(display);

    armDrag(t, 3, {.look = bowl(0), .from = {1030, 520}, .to = onScale, .item = "bb", .since = 1});
    // This empty bowl stays until frame 28; on frame 29 the weighed bowl, also at onScale, takes
    // its place.
    Timeline landing("LandingBowl", 14);
    squash(landing.add(bowl(0)).key(6), 88);
    fromHand(t.add(playedOnce(landing)).frames(4, countingFrame - 1).at(onScale).passive(), onScale);
}

/// The wrapper is torn, and the bar is broken.
void addBar(Timeline& t) {
    const Symbol wrapped = group({shadow(300, 116), picture("wrapper")});
    t.add(wrapped).frames(4, 14).at(barPlace + Point{400, 0}).key(13, Ease::Back).at(barPlace);
    armSwipe(t, 14, {barPlace - Point{100, 0}, barPlace + Point{100, 0}, {200, 300}, "Tan"});
    armTap(t, 15, {.look = bar(), .at = barPlace, .item = "ab"});
    for (int i = 0; i < squareCount; ++i) {
        Placement& piece = trace(t, square(), 16, 24, [i](int frame) {
            // Progress is measured from frame 15, where the bar is still whole, so the pieces have
            // already begun to part on frame 16. They reach spread 1 on frame 24.
            const double way = progress(frame, 15, 24);
            return poseAt(squarePlace(i, way) - Point{0, 80 * hump(way)}, 1, (i % 2 ? 24 : -24) * hump(way));
        });
        squash(piece.until(countingFrame - 1), 48, 4);
    }
    t.add(wrapperTearing()).frames(15, countingFrame - 1).passive();
}

void addCounting(Timeline& t) {
    t.add("hit", weighedBowl()).frame(countingFrame).at(onScale);
    Timeline arrows("SquareHints");
    for (int i = 0; i < squareCount; ++i) {
        // The square's name is also the stem of its shadow, a1_shadow, and of its arrow, ta1.
        // callBack1 rebuilds both names from the number of the dropped square, so the three must
        // change together.
        const std::string name = numbered("a", i + 1);
        const Point place = squarePlace(i, 1);
        const double side = i % 2 ? 1 : -1;
        t.add(name + "_shadow", shadowOf(square())).frames(24, countingFrame).at(place).passive();
        // Replaces the flying piece, which ends on frame 28, at the same place, spread 1.
        t.add(name, item(square(), {150, 140})).frame(countingFrame).at(place).showing(1);
        arrows.add("t" + name, hintClip(arrowHint(side > 0 ? 180 : 0)))
            .at(place + Point{44 * side, 0})
            .scale(0.6);
    }
    arrows.add("hand", make<Hint>()).hidden();
    t.add("tipp", arrows).frame(countingFrame).passive();
    addHints(t, countingFrame, dragHint(squarePlace(0, 1), onScale), onScale - Point{0, 40});
}

/// A bowl that is taken too early finishes melting in a hurry, to be ready when it is poured.
void armMeltedBowl(StepScene& scene) {
    scene.onOneTargetDownUp("aa", "gensui2");
    Clip& melting = scene.clip("gensui2");
    // Each frame event moves a carried bowl six frames further, from 10 to 16 for instance. Once
    // the clip has stopped, playing() is false and the skipping ends.
    stage().on(events::frame, melting, [&melting] {
        if (stage().carried() == &melting && melting.playing())
            melting.gotoAndPlay(melting.currentFrame() + 6);
    });
}

/// The bowl is swept over to the warmer; the tray takes the scale's place.
void addMelting(Timeline& t) {
    const Symbol warmer = group({shadow(330, 70), picture("warmer")});
    const Symbol glowing = group({warmer, picture("heat")});
    t.add(warmer).until(meltingFrame - 1).at(warmerPlace);
    t.add(glowing)
        .frames(meltingFrame, smoothingFrame - 1)
        .at(warmerPlace)
        .key(40)
        .key(51, Ease::In)
        .by(-400, 0);
    // Fills the one frame between the weighed bowl on 29 and the melting clip on 31.
    t.add(bowl(squareCount)).frame(30).at(onScale);
    armSwipe(t, 30, {onScale, onWarmer, {340, 340}, "Tan"});

    constexpr double trayScale = 1.45;
    const Symbol tray = group({shadow(420, 56), art("props/vessels/plate", palette::pink)});
    Timeline swap("TrayComing", 20);
    // The scale placed by addScale ends on frame 30; this copy takes over on 31 and slides down
    // out of the way.
    swap.add(scale()).until(14).at(scalePlace).key(4).key(14, Ease::In).by(0, 320);
    swap.add(tray).at(1620, trayPlace.y).scale(trayScale).key(6).key(20, Ease::Out).at(trayPlace);
    t.add(playedOnce(swap)).from(meltingFrame).passive();

    // The name `hit` belonged to the weighed bowl on frame 29; here it is the drop zone over the
    // tray.
    t.add("hit", zone(480, 360)).frame(meltingFrame).at(trayPlace - Point{0, 50});
    t.add("gensui2", melting()).frame(meltingFrame).at(onWarmer);
    t.add("aa", item(nothing(), {280, 260})).frames(meltingFrame, smoothingFrame - 1).at(onWarmer).showing(1);
    addHints(t, meltingFrame, dragHint(onWarmer, trayPlace), trayPlace);
    t.script<StepScene>(meltingFrame, armMeltedBowl);
}

void addSheet(Timeline& t) {
    constexpr Point start = trayPlace - Point{236, 0};
    // 52 - 31 gives 21 frames, just as many as there are from 32 to 52, so pouring frame n falls
    // on scene frame 31 + n.
    t.add(pouringOntoTray(smoothingFrame - meltingFrame)).frames(meltingFrame + 1, smoothingFrame).inStep();
    // The knife arrives 236 left of the tray's middle, which is where smoothing() starts its own
    // knife on frame 53. This offset and the reach there must stay equal.
    t.add(paletteKnife()).frames(44, smoothingFrame).at(-120, 420).key(smoothingFrame, Ease::Out).at(start);
    armSwipe(t, smoothingFrame, {trayPlace - Point{170, 0}, trayPlace + Point{170, 0}, {340, 320}, "Tan"});
    t.add(smoothing()).from(smoothingFrame + 1);
}

}  // namespace

CountedDropsScene::CountedDropsScene()
    : StepScene(timeline(), {.readyLook = false,
                             .hintsStopOnDrop = SceneSettings::HintsStop::WithoutCallback,
                             .grabHints = {"tip", "tipp"},
                             .sounds = sixSounds()}) {}

Timeline CountedDropsScene::timeline() {
    Timeline t("CountedDropsScene", smoothingFrame + 1);
    t.add(kitchenCounter(Kitchen::Pancake));
    addScale(t);
    addBar(t);
    addCounting(t);
    addMelting(t);
    addSheet(t);
    t.script(countingFrame, &CountedDropsScene::armCountedDrops);
    winOn(t, smoothingFrame + 1);
    return t;
}

void CountedDropsScene::armCountedDrops() {
    cur = 0;
    tot = squareCount;
    // Squares may be dropped in any order, since the callback takes the number from curItem and
    // counts separately in cur.
    for (int number = 1; number <= tot; ++number) {
        onOneTargetDownUp(numbered("a", number), {}, "hit", {}, [this] { callBack1(); });
    }
    clip("tiemmc.aa").gotoAndStop(10);
}

void CountedDropsScene::callBack1() {
    ++cur;
    const std::string dropped = numbered("a", curItem);
    setShown(dropped + "_shadow", false);
    clip("hit").gotoAndPlay(2);
    // The bowl's frame is one ahead of the count, the counter's is not: after the third drop cur
    // is 3, the bowl goes to frame 4 with three squares and the counter to frame 3.
    clip("hit.bowl").gotoAndStop(cur + 1);
    Clip& arrow = clip("tipp.t" + dropped);
    arrow.stop();
    arrow.visible = false;
    clip("tiemmc.aa").gotoAndStop(cur);
    burstSparkles(*this, onScale, 130);
    pointAtNextSquare();
    if (cur < tot) return;
    Tool::stopTip(*this);
    // The pause lets the last dip and sparkles be seen before the timeline leaves the counting
    // frame.
    delay(800, *this, &CountedDropsScene::play);
}

void CountedDropsScene::pointAtNextSquare() {
    auto& hand = child<Hint>("tipp.hand");
    for (int number = 1; number <= tot; ++number) {
        const Node& square = child(numbered("a", number));
        // Visible means not yet dropped, so the hand goes to the lowest number left: if a2 goes
        // first, it still points at a1.
        if (square.visible) return hand.drag(square.position(), onScale);
    }
    hand.hide();
}

}  // namespace stepgame
