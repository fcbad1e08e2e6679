/*
 * Builds the stretch of the mixer scene in which the cream gets onto the tower: the bowl is
 * dragged there and pours, a heap grows, and the knife spreads it into a glaze. addTower() places
 * the tower and its glaze, addCoating() the things that are handled. The two meet through shared
 * frame numbers, so a change to knifeFrame or jellyFrame moves both.
 */
#include "props/Pouring.h"
#include "stepgame/Arming.h"
#include "stepgame/Utensils.h"
#include "stepgame/mixer/MixerStory.h"
#include "stepgame/mixer/TowerSetting.h"
#include "stepgame/tower/Tower.h"

namespace stepgame::mixer {

using namespace engine;
using namespace props;

namespace {

constexpr int towerEntry = 93;
constexpr int knifeFrame = 116;

Art dollopOfCream() {
    return art("props/vessels/dollop", tower::whippedCream);
}

void addPour(Timeline& t) {
    constexpr int frames = 32;
    const Pourable cream(bowl(), finishedCream(), {0.15, finishedCream().colour});
    const Move move{.first = 1, .last = frames, .start = 5, .end = 20, .to = Point{-220, 400}};
    const Target target{.at = top(), .height = 96, .rise = 30};
    // Derived from the pour itself, so that the heap grows while the cream lands, even if the move
    // is changed.
    const Landing landing = landingOf(cream, move, target);
    Timeline heap("CreamHeap", frames);
    heap.add(dollopOfCream())
        .from(landing.first)
        .at(top())
        .scale(0.3)
        .key(landing.last, Ease::Out)
        .scale(1.4);
    // This heap is shown up to knifeFrame. addSpreading() then puts another in its place, so the
    // final scale of 1.4 has to be the same in both.
    addMotion(t, playedOnce(heap), bowlDragFrame + 1, knifeFrame);
    Timeline pouring("CreamPour", frames);
    pour(pouring, cream, move, target);
    t.add(playedOnce(pouring)).frames(bowlDragFrame + 1, jellyFrame).passive();
}

/// The knife strokes the heap flat, and the cream runs down the sides.
void addSpreading(Timeline& t) {
    constexpr int first = knifeFrame + 1;
    constexpr int flat = first + 13;
    Placement& heap = t.add(dollopOfCream()).frames(first, flat).at(top()).scale(1.4).passive();
    // Gone by frame 130. The glaze from addTower() has reached its full width on frame 128, so the
    // cream seems to pass from one to the other.
    heap.key(flat - 3).scale(1.6, 0.5).key(flat).scale(1.6, 0.3).alpha(0);

    const Symbol look = lyingDown(art("props/tools/palette_knife", palette::violet), -82, 46);
    slideIn(t, look, handyPlace, knifeFrame);
    armDragToTower(t, knifeFrame, look, handyPlace, top());

    const Point work = top() - Point{90, 44};
    // As long as the span it is shown for, from 117 to the frame before jellyFrame, so the knife's
    // exit is complete by then.
    Timeline strokes("KnifeStrokes", jellyFrame - first);
    Placement& knife = strokes.add(look).at(work);
    knife.key(5).by(100, 12).key(10).by(-170, 4).key(15).by(170, 8).key(19).by(-170, 0);
    knife.key(jellyFrame - first, Ease::In).at(-180, 160);
    fromHand(t.add(strokes).frames(first, jellyFrame - 1).inStep().passive(), work);
}

}  // namespace

void addTower(Timeline& t) {
    Placement& stack = t.add(group({tower::plainPlate(), tower::stack()})).from(towerEntry).passive();
    // Enters from 800 to the right and reaches its place on switchOffFrame.
    stack.pose(towerPose).by(800, 0).key(switchOffFrame, Ease::Out).pose(towerPose);

    const Pose spread = onStage(tower::layerPose(1));
    Placement& glaze = t.add(tower::glaze()).from(knifeFrame + 1).passive().pose(spread).scale(0.3, 0.2);
    // Reaches full width with 0.85 of the height first; the rest follows until two frames before
    // the jellies.
    glaze.key(knifeFrame + 12).scale(spread.scaleX, 0.85 * spread.scaleY).by(0, -4);
    glaze.key(jellyFrame - 2).pose(spread);
}

void addCoating(Timeline& t) {
    armDrag(t, bowlDragFrame,
            {.look = bowl().holding(finishedCream()),
             .from = mixerPlace,
             .to = top(),
             .target = towerArea,
             .shadow = false});
    addPour(t);
    addSpreading(t);
}

}  // namespace stepgame::mixer
