#pragma once

#include "engine/Timeline.h"

// The pancake tower, piece by piece. The origin is the middle of its plate.

namespace stepgame::tower {

inline constexpr engine::Dye whippedCream{0xFFFFFF, 0xFFFFFF, 0xFFF6E4, 0xD9B892, 0xBF9A70};
inline constexpr int bananaCount = 6;

/// The middle of a pancake's upper face; the pancakes get smaller towards the top.
engine::Pose layerPose(int item);
/// A point of a circle that lies flat. At 0 degrees it is nearest, at 90 on the right.
engine::Point onRing(double degrees, double radius);

engine::Art filling(int cream, int item);
engine::Art syrup(int item);
/// A pancake under its filling, for `layerPose`.
engine::Symbol spreadLayer(int cream, int item);
/// The plate on which it is built, and its shadow.
engine::Symbol plainPlate();
/// The layers up to this one, with the chosen cream.
engine::Symbol stack(int topItem = 1);

// What the mixer scene adds, from the back to the front.

/// For `layerPose(1)`.
engine::Art glaze();
engine::Pose figurePose();
engine::Art rosette();
/// The rosettes that hold the chocolate figure upright.
std::vector<engine::Pose> rosettePoses();
engine::Pose jellyPose(int item);
engine::Art bananaSlice();
/// From 0, between the first two jellies.
engine::Pose bananaPose(int index);

/// The stack under its glaze, among its jellies and banana slices.
engine::Symbol body();
/// The chocolate figure in its rosettes.
engine::Symbol crown();

inline constexpr int topOfHelping = 4;
/// A low tower for a guest.
engine::Symbol helping();

}  // namespace stepgame::tower
