/*
 * Draws numbered plates as a button's sample, at rest with a shadow, or on a foot. Number n picks
 * entry n - 1 of one table, which gives the picture and its matching colour, and a number outside
 * 1 to `plateCount` throws.
 */
#include "recipes/cakes/Plates.h"

#include "engine/Timeline.h"
#include "props/Vessel.h"

namespace recipes {

using namespace engine;
using namespace props;

namespace {

struct Pattern {
    const char* name;
    Color foot;
};

// The order is the numbering: `petals` has to stay second for the design stage's plate. A missing
// entry would still compile and leave a null name.
constexpr std::array<Pattern, plateCount> patterns{{
    {"dots", palette::blue},
    {"petals", palette::pink},
    {"gold", 0xFFC93C},
    {"leaves", palette::green},
    {"stars", 0x5560C8},
    {"candy", palette::red},
    {"lace", 0xD9CBF7},
    {"rainbow", palette::orange},
}};

constexpr double drawnWidth = 460;
constexpr double drawnDepth = 176;

Art plate(int number) {
    return art(std::string("recipes/plates/") + patterns.at(number - 1).name);
}

}  // namespace

Symbol plateSample(int number) {
    Timeline t("PlateSample");
    // The drawn depth of 176 becomes about 422, close to the width of 460, so the oval looks
    // nearly round.
    t.add(plate(number)).scale(1, 2.4);
    // A plain plate seen from above is only a ring.
    t.add(art("recipes/plates/fork", patterns.at(number - 1).foot)).rotate(35).scale(1.05);
    return t;
}

Symbol restingPlate(int number, double width, double depth) {
    Timeline t("Plate");
    t.add(art("props/shadow")).at(0, depth * 0.14).scale(width / 180, depth / 36).passive();
    t.add(plate(number)).scale(width / drawnWidth, depth / drawnDepth);
    return t;
}

Symbol cakeStand(int number) {
    Timeline t("CakeStand");
    t.add(shadow(380, 122));
    t.add(art("recipes/plates/foot", patterns.at(number - 1).foot)).at(0, 8);
    t.add(plate(number)).scale(0.96, 0.78);
    return t;
}

Symbol platter(int number) {
    return restingPlate(number, 506, 240);
}

}  // namespace recipes
