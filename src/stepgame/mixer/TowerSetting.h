#pragma once

#include "stepgame/Arming.h"

// Where the tower stands in the mixer scene, and how things are brought to it.

namespace stepgame::mixer {

inline constexpr engine::Pose towerPose{786, 602, 0.85, 0.85};
inline constexpr Extent towerArea{480, 560};
/// Where the next thing to use waits.
inline constexpr engine::Point handyPlace{270, 560};
inline constexpr engine::Point offLeft{-260, 560};

/// From the tower's own units to the stage.
engine::Pose onStage(const engine::Pose& local);
engine::Point placeOf(const engine::Pose& pose);
/// The middle of the topmost pancake.
engine::Point top();

/// The look slides in from the left during the frames before its turn.
void slideIn(engine::Timeline& t, const engine::Symbol& look, engine::Point place, int turn);
void armDragToTower(engine::Timeline& t, int frame, const engine::Symbol& look, engine::Point from,
                    engine::Point to);

}  // namespace stepgame::mixer
