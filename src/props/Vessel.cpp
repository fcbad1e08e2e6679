/*
 * Turns a few measured shapes into bowls and cups of any size. A `Vessel` holds just a pointer to
 * its shape, a dye and a scale; the surface, its radius and the size of things are worked out from
 * these when asked for, with the scale already applied.
 */
#include "props/Vessel.h"

#include <algorithm>
#include <cmath>

#include "props/Bowl.h"

namespace props {

using namespace engine;

namespace {

// Vessels keep the address of a shape, so the shapes must outlive them, as constants at namespace
// scope do. `low` is the larger number because y grows downwards.
constexpr VesselShape mixingBowlShape{"bowl", {208, -60}, 157, -20, -53, {122, 147, 166, 179, 187}};
constexpr VesselShape smallBowlShape{"small_bowl", {137, -40}, 104, -14, -36, {80, 96, 108, 116, 121}};
constexpr VesselShape glassBowlShape{"glass_bowl", {91, -34}, 63, 42, -28, {34, 60, 74, 81, 84}, true};
constexpr VesselShape tintedBowlShape{"tinted_bowl", {91, -34}, 66, 42, -30, {38, 66, 77, 81, 81}, true};
constexpr VesselShape glassCupShape{"glass_cup", {60, -52}, 71, 48, -42, {25, 44, 51, 53, 54}, true};
constexpr VesselShape bagInCupShape{"bag_cup", {114, -122}, 153, 92, -116, {16, 48, 75, 92, 96}, true};

/// Depth over width of anything round that lies flat.
constexpr double foreshortening = 1.0 / 3;

}  // namespace

Point Vessel::surface(double level, Point spot) const {
    const double reach = radius(level);
    return {spot.x * reach,
            std::lerp(shape->low, shape->high, level) * scale + spot.y * reach * foreshortening};
}

double Vessel::radius(double level) const {
    const auto& radii = shape->radii;
    const double place = std::clamp(level, 0.0, 1.0) * (radii.size() - 1);
    // Level 0.6 of the mixing bowl is place 2.4, two fifths of the way from 166 to 179: about 171.
    // The cap leaves a radius to read above it at level 1, where the place is 4.
    const auto below = std::min(static_cast<std::size_t>(place), radii.size() - 2);
    return std::lerp(radii[below], radii[below + 1], place - static_cast<double>(below)) * scale;
}

double Vessel::thingScale() const {
    // A small bowl has 0.66 of the mixing bowl's width, yet its things keep about 0.72 of their
    // size.
    return std::pow(rim().x / mixingBowlShape.rim.x, 0.8);
}

Art Vessel::picture(const char* layer) const {
    return art("props/vessels/" + std::string(shape->name) + "_" + layer, dye);
}

Symbol Vessel::holding(const Contents& contents) const {
    Timeline t("Vessel");
    Bowl(*this, contents).addTo(t);
    return t;
}

Symbol Vessel::shadow() const {
    // The name is qualified because this member hides the free function.
    return props::shadow(rim().x * 2, foot() - 4);
}

Vessel mixingBowl(Color dye, double scale) {
    return {&mixingBowlShape, dye, scale};
}

Vessel smallBowl(Color dye, double scale) {
    return {&smallBowlShape, dye, scale};
}

Vessel glassBowl(double scale) {
    return {.shape = &glassBowlShape, .scale = scale};
}

Vessel tintedBowl(Color dye, double scale) {
    return {&tintedBowlShape, dye, scale};
}

Vessel glassCup(double scale) {
    return {.shape = &glassCupShape, .scale = scale};
}

Vessel bagInCup(double scale) {
    return {.shape = &bagInCupShape, .scale = scale};
}

Symbol shadow(double width, double foot) {
    const double scale = width / 200;
    Timeline t("Shadow");
    // Height grows more slowly than width: a shadow 400 wide is stretched 2 times across but only
    // about 1.6 times in height.
    t.add(art("props/shadow")).at(0, foot).scale(scale, std::pow(scale, 0.7)).passive();
    return t;
}

}  // namespace props
