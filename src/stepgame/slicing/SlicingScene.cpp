/*
 * Puts a whole step on one timeline: the banana is dragged to the board, peeled into a scrap bowl,
 * cut by five swipes and sent slice by slice into the mixing bowl. The table of cuts drives the
 * shrinking fruit, the swipes and the flights alike, so its frames hold the scene together.
 * Towards the end the board and the knife go away and the bowl moves to batterBowlPlace. The
 * methods run from frame scripts: one changes the look of the peel in the hand, the other removes
 * the knife.
 */
#include "stepgame/slicing/SlicingScene.h"

#include <cmath>

#include "engine/Runtime.h"
#include "props/Bowl.h"
#include "props/Hints.h"
#include "props/Kitchens.h"
#include "props/Motion.h"
#include "props/Sparkles.h"
#include "stepgame/Arming.h"
#include "stepgame/Batter.h"
#include "stepgame/Utensils.h"

namespace stepgame {

using namespace engine;
using namespace props;

namespace {

constexpr int peelFrame = 9;
constexpr int closingFrame = 101;
constexpr int lastFrame = 112;
constexpr int peelOffLook = 3;

constexpr Point boardPlace{590, 560};
constexpr Point bananaPlace{590, 536};
constexpr Point scrapPlace{150, 520};
constexpr Point bowlPlace{1100, 430};
constexpr double bowlScale = 0.72;
constexpr double carriedScale = 0.48;

struct Cut {
    int frame;
    /// Along the banana, from its middle.
    double x;
    /// When the slice has come to rest in the bowl.
    int landed;
};

// Each cut comes on the frame after the last slice has landed: 26 is followed by 27, 41 by 42.
// Between a cut and its landing there must be room for a flight and then five frames of falling.
constexpr Cut cuts[] = {{10, 168, 26}, {27, 86, 41}, {42, 4, 70}, {71, -78, 83}, {84, -160, 96}};

Art picture(const char* name) {
    return art(std::string("stepgame/slicing/") + name);
}

Point onBanana(double x) {
    return bananaPlace + Point{x, 38 - x * x / 600};
}

/// 1 in the middle, and less towards the tips.
double girth(double x) {
    // Needs x between -256 and 256; beyond that the base is negative and std::pow gives NaN. At
    // 168 the result is about 0.88.
    return std::pow(1 - std::pow(x / 256, 4), 0.6);
}

Symbol smallBanana() {
    Timeline t;
    t.add(picture("banana")).scale(carriedScale);
    return t;
}

/// What is left of the banana after each cut, and where to cut next.
void addFruit(Timeline& t) {
    t.add(picture("fruit")).frames(peelFrame, cuts[0].frame).at(bananaPlace);
    for (std::size_t i = 0; i < std::size(cuts); ++i) {
        const Cut& cut = cuts[i];
        // The stump stays up to and including the next cut's frame. After the last cut, on 84, it
        // stays until 87, and on 88 it takes off as the end piece.
        const int until = i + 1 < std::size(cuts) ? cuts[i + 1].frame : cut.frame + 3;
        // The width puts the right edge on the cut: from -300 and 468 wide, the first crop ends at
        // 168.
        const Rect left{-300, -120, 300 + cut.x, 240};
        t.add(picture("fruit")).frames(cut.frame + 1, until).at(bananaPlace).crop(left);
        t.add(picture("cut_face")).frames(cut.frame + 1, until).at(onBanana(cut.x)).scale(girth(cut.x));
        t.add(picture("guide")).frame(cut.frame).at(onBanana(cut.x));
    }
}

/// A slice turns its face up and bounces along the board and over the bowl's rim, where the bowl takes it
/// over.
void addSliceFlight(Timeline& t, Point from, int first, int last, Point to) {
    const int hops = last - first > 16 ? 3 : 1;
    trace(t, art("props/fruit/banana_slice"), first, last, [=](int frame) {
        const double way = progress(frame, first - 1, last + 1);
        const double hop = way * hops;
        // Stays 0 until the last hop begins, so with three hops the slice keeps its size and its
        // level for two thirds of the way while x already moves on. With a single hop it equals
        // way.
        const double lastHop = std::max(0.0, hop - (hops - 1));
        const double height = (lastHop > 0 ? 170 : 70) * hump(std::fmod(hop, 1));
        const double size = std::lerp(1.3, 0.65, lastHop);
        return Pose{std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, lastHop) - height,
                    size * progress(frame, first - 2, first + 2), size, 360 * way * way};
    });
}

void addBowlAndSlices(Timeline& t) {
    // In the bowl's own coordinates. The flight is drawn in the scene, so there it is scaled, to
    // (-21.6, -108), for both halves to meet.
    constexpr Point overBowl{-30, -150};
    constexpr int fallFrames = 5;
    Timeline filling("BatterBowl", lastFrame);
    filling.add(batterBowl().shadow());
    Bowl bowl(batterBowl());
    int count = 0;
    // The scene draws the flight and the bowl's timeline the fall: for the first cut 11 to 21,
    // then 22 to 26. Calls must come in the order of landing, because count picks the contents
    // that each drop leaves behind.
    const auto addSlice = [&](double x, int first, int landed) {
        addSliceFlight(t, onBanana(x + 40), first, landed - fallFrames, bowlPlace + overBowl * bowlScale);
        bowl.drop(landed - fallFrames + 1, landed, overBowl, bananaSlices(++count));
    };
    for (const Cut& cut : cuts) addSlice(cut.x, cut.frame + 1, cut.landed);
    // The end piece needs no swipe. Its fall starts on 97, just after the fifth slice has landed
    // on 96.
    addSlice(-240, 88, closingFrame);
    bowl.addTo(filling);
    Placement& placed = t.add(filling).inStep().at(bowlPlace).scale(bowlScale).passive();
    placed.key(closingFrame).key(lastFrame - 1).at(batterBowlPlace).scale(1);
}

void addPeeling(Timeline& t) {
    const Vessel scraps = smallBowl(palette::green, 0.9);
    const Contents peeled{.things = {{picture("peel"), {0, -1.6}, 1.15}}};
    Timeline filling("ScrapBowl", 10);
    filling.add(scraps.shadow());
    Bowl(scraps).drop(1, 10, {0, -110}, peeled).addTo(filling);

    const Point outside = scrapPlace - Point{320, 0};
    t.add(withShadow(scraps.holding({}))).frames(2, peelFrame).at(outside).key(8, Ease::Out).at(scrapPlace);
    Placement& full = t.add(playedOnce(filling)).frames(peelFrame + 1, 26).at(scrapPlace).passive();
    full.key(16).key(26, Ease::In).at(outside);

    Timeline peel("Peel", peelOffLook);
    peel.add(zone(560, 190));
    peel.add(picture("banana")).until(peelOffLook - 1);
    peel.add(picture("peel")).frame(peelOffLook);
    t.add("hit", zone(290, 380)).frame(peelFrame).at(scrapPlace - Point{0, 40});
    t.add("aa", peel).frame(peelFrame).at(bananaPlace);
    addHints(t, peelFrame, dragHint(bananaPlace, scrapPlace - Point{0, 40}), scrapPlace - Point{0, 40});
}

}  // namespace

SlicingScene::SlicingScene() : StepScene(timeline(), {.sounds = sixSounds()}) {}

Timeline SlicingScene::timeline() {
    Timeline t("SlicingScene", lastFrame);
    t.add(kitchenCounter(Kitchen::Pancake));
    Placement& board = t.add(withShadow(art("props/vessels/board"))).at(boardPlace).scale(1.1);
    // Starts on 97, when the end piece's flight, which ends on 96, has left the board.
    board.key(closingFrame - 4).key(lastFrame - 4, Ease::In).by(-1020, 0);

    armDrag(t, 1, {smallBanana(), {166, 430}, bananaPlace, {480, 280}});
    Timeline laid("LaidBanana", 7);
    laid.add(picture("banana")).scale(carriedScale).key(7, Ease::Back).scale(1);
    fromHand(t.add(laid).frames(2, peelFrame - 1).inStep().at(bananaPlace), bananaPlace);

    addFruit(t);
    addBowlAndSlices(t);
    addPeeling(t);
    t.script(peelFrame, &SlicingScene::armPeel);
    for (const Cut& cut : cuts) {
        const Point middle = onBanana(cut.x);
        armSwipe(t, cut.frame, {middle - Point{0, 100}, middle + Point{0, 100}, {280, 200}});
    }
    const Symbol knife = heldAt(art("props/tools/knife", palette::pink), {-100, 6}, 0.9, -58);
    t.add("gensui", knife).from(cuts[0].frame).at(bananaPlace).passive();
    t.script(closingFrame, &SlicingScene::putKnifeAway);
    t.add(sparkleBurst(260)).from(lastFrame - 2).at(batterBowlPlace);
    winOn(t, lastFrame);
    return t;
}

void SlicingScene::armPeel() {
    onOneTargetDownUp("aa");
    // In the hand it is the empty peel; let go too soon, it is back on the fruit.
    Clip& peel = clip("aa");
    peel.on(events::press, peel, [&peel] { peel.gotoAndStop(peelOffLook); });
    stage().on(events::release, peel, [&peel] { peel.gotoAndStop(2); });
}

// The knife was added without a last frame, so it would stay in view to the end of the scene if it
// were not hidden here.
void SlicingScene::putKnifeAway() {
    stage().stopDrag();
    setShown("gensui", false);
}

}  // namespace stepgame
