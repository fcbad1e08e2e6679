/*
 * Works out where the two cakes, their coatings and their swirls lie, for the clips that stack
 * them on the plate.
 */
#include "recipes/cream/MarbleCake.h"

namespace recipes {

using namespace engine;

namespace {

/// A shape's swirls on its right half, from back to front; the left half mirrors those off the middle.
struct Border {
    double scale;
    std::vector<Point> right;
};

const std::array<Border, 3> borders{{
    {0.86, {{0, -30}, {72, -62}, {146, -42}, {132, 10}, {68, 46}, {0, 76}}},
    {0.86, {{0, -72}, {78, -62}, {135, -36}, {156, 2}, {135, 38}, {78, 63}, {0, 73}}},
    {1.08, {{68, -56}, {140, 2}, {68, 58}}},
}};

}  // namespace

StandingBowl frostingShare(int half) {
    StandingBowl share = sharedFrosting();
    if (half == 1) share.vessel.dye = props::palette::orange;
    if (half == 2) share.contents = pinkFrosting();
    return share;
}

Point halfPlace(int half) {
    constexpr double filling = 14;
    // Up is negative: half 1 is at -42 - 2 = -44 and half 2 at -44 - 98 = -142. The coatings lie
    // 52 higher, at -96 and -194.
    return {0, -marbleCakeHeight / 2 - 2 - (half - 1) * (marbleCakeHeight + filling)};
}

Art coating(Shape shape, int half, Color colour) {
    return art((half == 1 ? "recipes/cream/filling_" : "recipes/cream/glaze_") + nameOf(shape),
               creamDye(colour));
}

Point coatingPlace(int half) {
    return halfPlace(half) - Point{0, marbleCakeHeight / 2 + 10};
}

Swirls edgeSwirls(Shape shape) {
    const auto& [scale, right] = borders.at(static_cast<std::size_t>(shape) - 1);
    Swirls swirls;
    for (const Point foot : right) swirls.push_back({foot, scale});
    // Going back up the left side makes one round of neighbours, which is the order of piping.
    // Points on x = 0 are their own mirror and are skipped: the heart's 6 points give 6 + 4 = 10
    // swirls.
    for (auto foot = right.rbegin(); foot != right.rend(); ++foot) {
        if (foot->x != 0) swirls.push_back({{-foot->x, foot->y}, scale});
    }
    return swirls;
}

}  // namespace recipes
