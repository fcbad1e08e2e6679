/*
 * Makes the sprinkles for the marble cake: a falling shower of each kind, and a small sample for
 * its button. Where the pieces land follows from the glaze's edge swirls. A piece's index settles
 * its dye, turn and delay, so nothing is random and a shower looks the same each time.
 */
#include "recipes/decoration/Sprinkles.h"

#include <cmath>

#include "recipes/cream/MarbleCake.h"
#include "recipes/decoration/Decoration.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

struct Kind {
    const char* name;
    std::vector<Color> dyes;
    /// How far a piece may be turned either way, in degrees.
    double turn;
};

// In the order of the items: `sprinkling` puts entry 0 on frame 2, where item 1 looks for it.
const std::array<Kind, itemCount> kinds{{
    {"strand", {palette::red, palette::blue, palette::yellow, palette::green, palette::violet}, 90},
    {"heart", {0xF0406A, palette::pink}, 25},
    {"star", {palette::yellow}, 36},
    {"chip", {palette::chocolate}, 15},
    {"flower", {palette::white, palette::violet, palette::blue}, 36},
    {"button", {palette::green, palette::red, palette::blue, palette::orange, palette::yellow}, 20},
    {"pearl", {0x8E9FE8, 0xF5B52E}, 0},
    {"marshmallow", {0xFF9CC2, 0x8FE0C4, 0xFFE27A}, 30},
}};

/// The same for every game, but without a pattern that the eye finds: from -1 to 1.
double unevenly(std::size_t index) {
    // Index 0 gives -1, index 1 gives 7 / 5 - 1 = 0.4 and index 2 gives 3 / 5 - 1 = -0.4. Eleven
    // indexes in a row give eleven different values, then they repeat.
    return static_cast<double>(index * 7 % 11) / 5 - 1;
}

Placement& addPiece(Timeline& t, const Kind& kind, std::size_t index) {
    const Color dye = kind.dyes[index % kind.dyes.size()];
    return t.add(art(std::string("recipes/decoration/sprinkle_") + kind.name, dye))
        .rotate(kind.turn * unevenly(index));
}

/// On the swirls, between them and on the glaze's edge, and never over the topper.
std::vector<Point> landingPlaces(Shape shape) {
    std::vector<Point> places;
    for (const Swirl& swirl : edgeSwirls(shape)) {
        const Point foot = swirl.foot;
        // Leaves out the swirls at the back near the middle, where the topper stands.
        if (foot.y < 0 && std::abs(foot.x) < 120) continue;
        places.push_back(foot + Point{7 * unevenly(places.size()), -24 * swirl.scale});
        // Swirls at the back get just the piece on top; those at the front get two more beside
        // them.
        if (foot.y < 0) continue;
        for (const double aside : {-21, 21}) {
            // Follows the curve of the front edge. For a foot at x = 110, the piece on the outer
            // side is 21 * 110 / 330 = 7 higher than the middle value of 25, and the inner one 7
            // lower, before the unevenness.
            const double down = 25 - aside * foot.x / 330 + 5 * unevenly(places.size());
            places.push_back(foot * 1.06 + Point{aside, down});
        }
    }
    return places;
}

Symbol shower(const Kind& kind, Shape shape) {
    constexpr int fallFrames = 12;
    constexpr int waves = 7;
    const std::vector<Point> places = landingPlaces(shape);
    Timeline t("SprinkleShower", fallFrames + waves);
    for (std::size_t index = 0; index < places.size(); ++index) {
        // Spreads the starts over frames 1 to 7: indexes 0, 1, 2 and 3 start on 1, 4, 7 and 3. The
        // latest lands on 7 + 12 = 19, the clip's last frame.
        const int first = 1 + static_cast<int>(index * 3 % waves);
        Placement& piece = addPiece(t, kind, index).from(first).at(places[index] - Point{0, 110}).scale(0.3);
        piece.key(first + fallFrames, Ease::Bounce).at(places[index]).scale(0.84);
    }
    t.stop(t.frameCount());
    return t;
}

}  // namespace

Symbol sprinkling(Shape shape) {
    std::vector<Symbol> frames{nothing()};
    for (const Kind& kind : kinds) frames.push_back(shower(kind, shape));
    return looks("Sprinkling", std::move(frames));
}

Symbol sprinkleSample(int item) {
    constexpr std::array<Point, 5> places{{{-20, -20}, {19, -22}, {0, 0}, {-21, 20}, {20, 20}}};
    Timeline t("SprinkleSample");
    for (std::size_t index = 0; index < places.size(); ++index)
        addPiece(t, kinds.at(item - 1), index).at(places[index]);
    return t;
}

}  // namespace recipes
