/*
 * Registers the pour stages of both cakes and builds the one that fits no plan, where chocolate is
 * poured into a tray. There the tray takes the role of `bowl_mc` and the bowl is the dragged item,
 * so the ordinary PourStage can run it. The clip "OilBowl" supplies the timing.
 */
#include "recipes/pour/PourStages.h"

#include "recipes/Looks.h"
#include "recipes/pour/BowlClips.h"
#include "recipes/pour/ItemPoints.h"
#include "recipes/pour/Plans.h"

namespace recipes {

using namespace engine;

namespace {

constexpr int chocolateLevel = 22;
constexpr int chocolateItem = 22;

/// The butter waits on its paper while the sugar goes in, and its pieces are taken off their board.
void addButter(Timeline& root) {
    const HandOver board = butterBoard(Recipe::A);
    Layout(root, 3).add("butter", group({butterPaper().look, unwrappedButter().look})).at(butterPaper().at);
    Layout(root, 5).add("butter_board", board.look).at(board.at);
}

const props::Vessel chocolateBowl = props::smallBowl(props::palette::orange, 1.1);
const props::Contents melted{0.8, colours::chocolate, {props::swirl(colours::chocolate)}};

/// A puddle widens until it fills the tray to its corners.
void addSpreading(Timeline& t, Point from, Point middle, int first, int last) {
    // With the clip ending on frame 31, the puddle is widest on 24, the sheet fades in over it
    // from 22 to 26, and it reaches full size on 31. The puddle must land before `wide` for it to
    // have time to grow.
    const int wide = last - 7;
    t.add(props::puddle(colours::chocolate).art)
        .frames(first, last - 1)
        .at(from)
        .scale(0.2)
        .key(wide, Ease::Out)
        .at(middle)
        .scale(2.4, 3.2);
    t.add(chocolateSheet().look)
        .from(wide - 2)
        .at(middle)
        .scale(0.8)
        .alpha(0)
        .key(wide + 2, Ease::Linear)
        .scale(0.92)
        .alpha(1)
        .key(last, Ease::Out)
        .scale(1);
}

Symbol trayForChocolate() {
    const BowlClip& clip = bowlClip("OilBowl");
    const Point place = standing(chocolateLevel, "bowl_mc", {slid, chocolateTray().at.y});
    // Everything in the clip is relative to where `bowl_mc` stands. That point has the tray's own
    // y, so only x can differ here.
    const Point middle = chocolateTray().at - place;
    const props::Pourable bowl(chocolateBowl, melted);
    const props::Target target{middle + Point{-40, 0}, 170};
    props::Move move = clip.move(0);
    move.to = *pourPose(chocolateItem) - place;
    const props::Landing landing = props::landingOf(bowl, move, target);

    Timeline t = clip.timeline();
    t.add(chocolateTray().look).at(middle);
    addSpreading(t, target.at, middle, landing.first, move.last);
    // Added after the tray and the spreading chocolate, so that the pouring bowl is drawn over
    // them.
    props::pour(t, bowl, move, target);
    // Has to bear this name, since the drag and the sparkles look for it.
    t.add("hit", zone(Rect::around(middle, 460, 260)));
    return t;
}

/// "level22": melted chocolate runs into the tray, for the topper.
void addChocolateToTray(Timeline& root) {
    addBowl(root, chocolateLevel, {slid, chocolateTray().at.y}, onDemand(trayForChocolate));
    const Ware bowl = wares::bowlOf(chocolateBowl, melted, props::Flow::Thick);
    // The step leaves out `after` because the tray clip draws the result itself.
    addItem(root, {chocolateItem, bowl, {slid, 510}}, chocolateLevel, chocolateLevel);
    Layout(root, chocolateLevel).behaviour<PourStage>(chocolateItem);
}

}  // namespace

// The egg plan of the layer cake is not among those registered here; layerCakePlans() goes from
// level 8 to 12.
void addPourStages(Timeline& root) {
    addButter(root);
    for (const PourPlan& plan : layerCakePlans()) addPourStage(root, plan);
    addChocolateToTray(root);
    for (const PourPlan& plan : marbleCakePlans()) addPourStage(root, plan);
}

}  // namespace recipes
