/*
 * Describes the bowls of the layer cake stages: which clip plays, what stands where, and how the
 * contents look after each ingredient. The contents form a chain in which each state is built from
 * an earlier one or replaces it after mixing. A plan's `before` is the last `after` of the stage
 * that used the same bowl previously, so the two must be changed together. PourPlan.cpp turns the
 * plans into stage objects.
 */
#include "recipes/Looks.h"
#include "recipes/pour/Plans.h"

namespace recipes {

using namespace engine;
using namespace props;
using namespace props::ingredients;
using namespace wares;

namespace {

constexpr Point middle{611.55, 490};
constexpr Color milky = 0xFFF6D6;
constexpr Color whipped = 0xFFEDB3;
constexpr Color eggy = 0xFFD86B;

// These constants are initialised from top to bottom and many copy the one above, so a state has
// to stay below those it is built from.
const Contents sugared{.things = {heap(palette::white, {0, -0.2}, 1.35)}};
const Contents buttered = sugared.with(butterCubes());
const Contents creamed{0.6, palette::butter, {dollop(palette::butter, {}, 1.2)}};
// Shows the same dollop as the small bowl held, now lying in the big bowl with a fill of only 0.1.
const Contents tippedIn{0.1, palette::butter, creamed.things};
const Contents withMilk = tippedIn.filled(0.4, milky);
const Contents smooth{0.45, whipped, {swirl(whipped)}};

const Contents withOil = smooth.with(puddle(oil.colour, {0.25, -0.15}, 1.1)).filled(0.52, whipped);
const Contents withVanilla = withOil.with(puddle(vanilla.colour, {0.55, 0.2}, 0.4));
// Each egg adds a yolk and raises the fill, 0.56, 0.6, then 0.64, while the yolks already there
// stay in place.
const Contents oneEgg = withVanilla.with(yolk({-0.1, -0.3})).filled(0.56, whipped);
const Contents twoEggs = oneEgg.with(yolk({-0.52, 0.1})).filled(0.6, whipped);
const Contents threeEggs = twoEggs.with(yolk({0.05, 0.35})).filled(0.64, whipped);
// Mixing starts afresh instead of extending the chain, so the separate yolks and puddles vanish
// into one swirl.
const Contents beaten{0.7, eggy, {swirl(eggy)}};

const Contents withFlour = beaten.with(heap(flour.colour, {-0.15, -0.1}, 1.2));
const Contents withPowder = withFlour.with(heap(0xFFF0DC, {0.5, 0.15}, 0.6));
const Contents withSalt = withPowder.with(heap(salt.colour, {0.08, 0.55}, 0.35));

const Contents justCream{0.45, cream.colour};
const Contents flavoured = justCream.with(puddle(vanilla.colour, {-0.45, 0.1}, 0.45));
const Contents sweetened = flavoured.with(heap(icingSugar.colour, {0.22, 0}, 1.15));
const Contents frosting{0.85, colours::frosting, {peaks(colours::frosting)}};
const Contents bagFilled{0.9, colours::frosting, {dollop(colours::frosting, {}, 1.4)}};

/// No slide-in brings the scoop, so it drops onto the counter by itself.
Ware scoop() {
    return droppingIn(open(sugarScoop, {.scale = 1.2, .mirrored = true}), sugarScoop.foot);
}

// A mixing stage has a single step, and its bowl already stands at `middle`, so only the mixer
// takes its x from the slide-in.
PourPlan mixing(int level, std::string_view clip, int item, const Vessel& vessel, const Contents& before,
                const Contents& after) {
    return {level,  clip,   vessel,
            middle, before, {{item, mixer(Side::Right, palette::pink), {slid, 510}, after}}};
}

}  // namespace

// Item numbers must rise by one within a plan, because PourStage counts through them, and a plan
// needs as many steps as its clip has segments. Level 7, for instance, has items 4 and 5 for the
// two segments of "PutPourBowl": the first thuds in, the second pours.
std::vector<PourPlan> layerCakePlans() {
    const Vessel small = smallBowl(palette::pink, 1.15);
    const Vessel big = batterBowl(Recipe::A).vessel;
    const Vessel second = mixingBowl(palette::violet, 0.96);
    const HandOver cubes = cutButter(Recipe::A);
    // clang-format off
    return {
        {3, "PutReturnBowl", small, {slid, 500}, {}, {{1, scoop(), {552, 590}, sugared}}},
        {5, "PutInBowl", small, {slid, 500}, sugared, {{2, pieces(cubes.look), cubes.at, buttered}}},
        {6, "StirringBowl", small, {632.6, 497.6}, buttered, {{3, spoon(), {slid, 520}, creamed}}},
        {7, "PutPourBowl", big, {slid, middle.y}, {},
         {{4, bowlOf(small, creamed, Flow::Chunks), {171.3, 497.6}, tippedIn},
          {5, open(jug, {1.15}), {slid, 515}, withMilk}}},
        mixing(8, "BlenderBowl", 6, big, withMilk, smooth),
        mixing(12, "BlenderBowl2", 12, big, threeEggs, beaten),
        {13, "PourPourSaltBowl", big, middle, beaten,
         {{13, closed(flour), {slid, 470}, withFlour},
          {14, closed(bakingPowder), {slid, 530}, withPowder},
          {15, open(salt), {slid, 570}, withSalt}}},
        mixing(14, "BlenderBowl", 16, big, withSalt, batterBowl(Recipe::A).contents),
        {19, "PourDropsPourBowl", second, middle, {},
         {{17, open(cream, {.scale = 1.1, .mirrored = true}), {slid, 510}, justCream},
          {18, closed(vanilla), {slid, 345}, flavoured},
          {19, open(icingSugar), {slid, 588}, sweetened}}},
        mixing(20, "BlenderBowl", 20, second, sweetened, frosting),
        {21, "PutReturnBowl", bagInCup(0.92), {slid, 550}, {},
         {{21, bowlOf(second, frosting, Flow::Thick), {297.7, 452.1}, bagFilled}}},
    };
    // clang-format on
}

// The eggs have no position. That does for drawing the bowl, which never reads a step's `at`, but
// addItem would take their x of 0 for `slid` and look for them in the slide-in.
PourPlan layerCakeEggPlan() {
    // clang-format off
    return {9, "OilDropsEggsBowl", batterBowl(Recipe::A).vessel, middle, smooth,
            {{7, closed(oil), {slid, 510}, withOil},
             {8, closed(vanilla), {slid, 345}, withVanilla},
             {9, egg(), {}, oneEgg},
             {10, egg(), {}, twoEggs},
             {11, egg(), {}, threeEggs}}};
    // clang-format on
}

}  // namespace recipes
