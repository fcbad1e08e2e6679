/*
 * Converts poses from the tower's units to the stage, and brings things to the tower with one
 * shared target area.
 */
#include "stepgame/mixer/TowerSetting.h"

#include "stepgame/Arming.h"
#include "stepgame/tower/Tower.h"

namespace stepgame::mixer {

using namespace engine;

// Place and scale go through towerPose, but the angle is passed on unchanged, which fits as long
// as towerPose has no rotation. A local scale of 1 becomes 0.85.
Pose onStage(const Pose& local) {
    const Point place = towerPose.matrix().map(Point{local.x, local.y});
    return {place.x, place.y, local.scaleX * towerPose.scaleX, local.scaleY * towerPose.scaleY,
            local.rotation};
}

Point placeOf(const Pose& pose) {
    return {pose.x, pose.y};
}

Point top() {
    return placeOf(onStage(tower::layerPose(1)));
}

// For a turn on frame 50 the look is shown from 41 to 49 and arrives on 49, so the turn itself can
// show its own look.
void slideIn(Timeline& t, const Symbol& look, Point place, int turn) {
    Placement& placed = t.add(withShadow(look)).frames(turn - 9, turn - 1).passive();
    placed.at(offLeft.x, place.y).key(turn - 1, Ease::Out).at(place);
}

void armDragToTower(Timeline& t, int frame, const Symbol& look, Point from, Point to) {
    armDrag(t, frame, {.look = look, .from = from, .to = to, .target = towerArea});
}

}  // namespace stepgame::mixer
