/*
 * Makes the things that lie in a vessel and the operations on its contents. All are plain values:
 * with() leaves the original untouched and appends, so the newcomers lie in front, while holds()
 * compares art, spot, scale and angle alike.
 */
#include "props/Contents.h"

#include <algorithm>

namespace props {

using namespace engine;

Contents Contents::with(const std::vector<Thing>& more) const {
    Contents result = *this;
    result.things.insert(result.things.end(), more.begin(), more.end());
    return result;
}

bool Contents::holds(const Thing& thing) const {
    return std::ranges::find(things, thing) != things.end();
}

Thing heap(Color colour, Point spot, double scale) {
    return {art("props/vessels/heap", colour), spot, scale};
}

Thing puddle(Color colour, Point spot, double scale) {
    return {art("props/vessels/puddle", colour), spot, scale};
}

Thing dollop(Color colour, Point spot, double scale) {
    return {art("props/vessels/dollop", colour), spot, scale};
}

Thing yolk(Point spot) {
    return {art("props/vessels/yolk"), spot};
}

Thing swirl(Color colour) {
    return {art("props/vessels/swirl", colour), {}, 0.85};
}

Thing peaks(Color colour) {
    return {art("props/vessels/peaks", colour), {}, 0.9};
}

std::vector<Thing> butterCubes(int count) {
    constexpr Point pile[] = {{-0.3, -1.1}, {0.35, -1.0}, {-0.7, -0.4}, {0.72, -0.3},
                              {0, -0.4},    {-0.36, 0.2}, {0.38, 0.25}, {0.02, 0.5}};
    std::vector<Thing> cubes;
    // A count above eight is cut to the pile's size, and zero or less gives no cubes. The angles
    // run -14, 0, 14 and repeat: cube 4 gets 4 % 3 * 14 - 14 = 0.
    for (int i = 0; i < std::min<int>(count, std::size(pile)); ++i) {
        cubes.push_back({art("props/ingredients/butter_cube"), pile[i], 1.25, i % 3 * 14.0 - 14});
    }
    return cubes;
}

}  // namespace props
