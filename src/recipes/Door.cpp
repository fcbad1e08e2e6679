/*
 * Draws a swinging door as two flat pictures squeezed sideways about the hinge. openness turns the
 * list of swings into a value from 0, shut, to 1, wide open; addDoor shows the outside up to
 * edgeOn and the inside beyond it.
 */
#include "recipes/Door.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "props/Motion.h"

namespace recipes {

using namespace engine;

namespace {

/// The share of its swing at which a door is seen edge on.
constexpr double edgeOn = 0.62;

// Swings open and close in turn: {10, 20} and {40, 50} give 1 on frame 20 and 1 - 1 = 0 on frame
// 50.
double openness(const std::vector<Swing>& swings, int frame) {
    double open = 0;
    double direction = 1;
    for (const auto& [first, last] : swings) {
        open += direction * props::progress(frame, first, last, Ease::InOut);
        direction = -direction;
    }
    return open;
}

}  // namespace

void addDoor(Timeline& t, const Door& door, const std::vector<Swing>& swings) {
    const auto leaf = [&](double width, double height) {
        // Keeps a sliver of width even at 0, where the pose's last value hides the leaf instead.
        // The minus sign mirrors it for a hinge on the right.
        const double seen = std::max(width, 0.06) * (door.hingedRight ? -1 : 1);
        return Pose{door.hinge.x, door.hinge.y, seen, height, 0, width > 0 ? 1.0 : 0.0};
    };
    props::trace(t, door.outside, 1, t.frameCount(), [&](int frame) {
        // At an openness of 0.31 this is 0.5, so the width is cos 45 degrees, about 0.71, and the
        // height 1.03.
        const double turned = openness(swings, frame) / edgeOn;
        return leaf(turned < 1 ? std::cos(turned * std::numbers::pi / 2) : 0, 1 + 0.06 * turned);
    });
    props::trace(t, door.inside, 1, t.frameCount(),
                 [&](int frame) { return leaf(props::progress(openness(swings, frame), edgeOn, 1), 1); });
}

Symbol doorInside(Color dye, double width, double height) {
    Timeline t("DoorInside");
    t.add(art("recipes/fetching/door_inside", dye)).scale(width / 100, height / 270);
    return t;
}

}  // namespace recipes
