#pragma once

#include <optional>
#include <string_view>

#include "engine/Symbol.h"
#include "props/Palette.h"

namespace props {

/// How something leaves its pack. `Chunks` has no stream: the bowl's new things fall out one by one.
enum class Flow { Liquid, Thick, Powder, Chunks, Drops, Grains, Sprinkles };

/// How a pack pours when it is tipped to the left. To the right all is mirrored.
struct Spout {
    engine::Point at;
    /// Degrees from upright.
    double tilt;
    Flow flow;
    /// The picture has a lip on its left only: it pours from the right, or from the left if it is held
    /// mirrored.
    bool leftOnly = false;
};

/// A pack, jug or bottle of props/ingredients/. Points are measured from the picture's origin.
struct Ingredient {
    std::string_view name;
    /// The y at which it touches the counter.
    double foot;
    Spout spout;
    /// Of what comes out; it is also the dye of the jug and of the food colour.
    engine::Color colour;
    bool runsEmpty = true;
    /// A lid shares its pack's origin; this is the point to turn it about.
    std::optional<engine::Point> lidCentre = {};

    engine::Art full() const;
    /// The full picture for a pack that never looks empty.
    engine::Art empty() const;
    engine::Art lid() const;
    /// The lid with its own middle as the origin, to spin it or to lay it on the counter.
    engine::Symbol looseLid() const;
    /// Full, with its lid on if it has one.
    engine::Symbol closed() const;

    constexpr Ingredient dyed(engine::Color dye) const {
        Ingredient result = *this;
        result.colour = dye;
        return result;
    }
};

namespace ingredients {

using enum Flow;
using engine::Point;

// clang-format off
inline constexpr Ingredient
    flour        {"flour",         109, {{-56, -70},  92, Powder},        palette::cream, true,  Point{0, -76}},
    sugar        {"sugar",          91, {{-52, -46},  88, Powder},        palette::white},
    sugarScoop   {"sugar_scoop",    46, {{-106, 8},   34, Powder, true},  palette::white},
    icingSugar   {"icing_sugar",   101, {{-56, -76},  96, Powder},        palette::white, true,  Point{0, -79}},
    bakingPowder {"baking_powder",  84, {{-48, -62},  96, Powder},        palette::cream, true,  Point{0, -60}},
    salt         {"salt",           87, {{0, -82},   150, Grains},        palette::white, false},
    milk         {"milk",          111, {{-10, -101}, 100, Liquid},       palette::white, true,  Point{0, -96}},
    jug          {"jug",            91, {{-78, -82},  68, Liquid, true},  palette::white},
    cream        {"cream",         103, {{-72, -89},  74, Thick, true},   0xFFFAEC,       false},
    creamCheese  {"cream_cheese",   72, {{-62, -42}, 105, Chunks},        0xFFFAEC,       true,  Point{0, -42}},
    oil          {"oil",           111, {{-8, -97},  100, Liquid, true},  0xFFD233,       true,  Point{0, -113}},
    vanilla      {"vanilla",        87, {{0, -87},   145, Drops},         0x96562C,       false, Point{0, -80}},
    foodColour   {"food_colour",    75, {{0, -82},   155, Drops},         palette::red,   false},
    sprinkles    {"sprinkles",      87, {{0, -78},   150, Sprinkles},     palette::pink,  false};
// clang-format on

}  // namespace ingredients

}  // namespace props
