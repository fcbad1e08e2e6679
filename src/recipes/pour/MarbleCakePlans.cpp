/*
 * Describes the bowls of the marble cake stages, from the butter to the pink frosting, with the
 * contents after each ingredient. Three mixtures are built up: butter in a small bowl, dough in a
 * big one that later receives the butter, and frosting in a bowl of its own. Each stage has to
 * begin with the contents its bowl was left with. The egg bowl's look and its contents by number
 * of eggs are also defined here.
 */
#include "recipes/Looks.h"
#include "recipes/pour/Plans.h"
#include "recipes/pour/Sieve.h"

namespace recipes {

using namespace engine;
using namespace props;
using namespace props::ingredients;
using namespace wares;

namespace {

constexpr Point smallBowlPlace{633.2, 483.9};
constexpr Point middle{597.8, 490};
constexpr Point frostingPlace{961.75, 486.05};
constexpr Color eggWhite = 0xFFF3C9;
constexpr Color doughy = 0xF7CF74;
constexpr Color milky = 0xFCE9BC;

// As the states are initialised in the order written, each one must stay below the state it
// extends.
const Contents cubed{.things = butterCubes()};
const Contents flavoured = cubed.with(puddle(vanilla.colour, {0.05, -0.75}, 0.45));
const Contents whipped{0.7, palette::butter, {dollop(palette::butter, {}, 1.2)}};

const Contents floured{0.12, flour.colour, {heap(flour.colour, {0, -0.15}, 1.2)}};
const Contents sugared = floured.with(heap(0xFFEFF4, {-0.55, 0.15}, 0.7)).filled(0.2, flour.colour);
// The three yolks arrive in one go, since the eggs are tipped in from their own bowl; the fill
// rises from 0.2 to 0.42.
const Contents withEggs =
    sugared.with({yolk({-0.2, 0.3}), yolk({0.6, 0.05}), yolk({0.28, 0.5})}).filled(0.42, eggWhite);
const Contents withButter = withEggs.with(dollop(palette::butter, {0.22, -0.3})).filled(0.48, eggWhite);
const Contents dough{0.58, doughy, {swirl(doughy)}};

const Contents withMilk = dough.with(puddle(milk.colour, {0.1, -0.1}, 1.4)).filled(0.74, milky);
const Contents withPowder = withMilk.with(heap(0xFFF0DC, {-0.25, -0.15}, 0.75));
const Contents withSalt = withPowder.with(heap(salt.colour, {-0.5, 0.35}, 0.35));
const Contents withOil = withSalt.with(puddle(oil.colour, {0.38, 0.2}, 0.9)).filled(0.82, milky);

const Contents cheese{
    0.12,
    creamCheese.colour,
    {dollop(creamCheese.colour, {-0.45, -0.2}), dollop(creamCheese.colour, {-0.1, 0.2}, 0.8)}};
const Contents sweetened =
    cheese.with(heap(icingSugar.colour, {0.4, 0}, 1.1)).filled(0.35, creamCheese.colour);

// The place is a parameter here because the mixer is used on three bowls that stand at different
// points.
PourPlan mixing(int level, int item, const Vessel& vessel, Point at, const Contents& before,
                const Contents& after) {
    return {level, "BlenderBowl3", vessel,
            at,    before,         {{item, mixer(Side::Left, palette::orange), {slid, 510}, after}}};
}

}  // namespace

Vessel eggBowl() {
    return smallBowl(palette::blue, 1.15);
}

Contents crackedEggs(int count) {
    // `count` must lie between 0 and 3, or the range below runs past the yolks. Two eggs give a
    // fill of 0.44 and the first two yolks; none gives an empty bowl.
    const std::vector yolks{yolk({-0.42, -0.2}), yolk({0.42, -0.15}), yolk({0, 0.35})};
    return {0.22 * count, eggWhite, {yolks.begin(), yolks.begin() + count}};
}

// Level 47 is the odd one: its first step only lays the sieve on the bowl, so nothing is in there
// afterwards, and handOver then goes straight to opening the flour. On level 48 the egg and butter
// bowls come back as ingredients, in their old dyes but at scale 0.9 instead of 1.15. Level 60
// alone sets `atLast`: its clip calls back on frame 25, and the contents turn into the pink
// frosting over frames 26 to 39.
std::vector<PourPlan> marbleCakePlans() {
    const Vessel small = smallBowl(palette::green, 1.15);
    const Vessel big = batterBowl(Recipe::B).vessel;
    const StandingBowl frosting = frostingBowl();
    const StandingBowl shared = sharedFrosting();
    const HandOver cubes = cutButter(Recipe::B);
    const Ingredient pink = foodColour.dyed(palette::pink);
    // clang-format off
    return {
        {44, "PutInBowl2", small, {slid, smallBowlPlace.y}, {}, {{24, pieces(cubes.look), cubes.at, cubed}}},
        {45, "DropsBowl", small, smallBowlPlace, cubed, {{25, closed(vanilla), {slid, 510}, flavoured}}},
        mixing(46, 26, small, smallBowlPlace, flavoured, whipped),
        {47, "HandOverBowl", big, {slid, middle.y}, {},
         {{sieveItem, wares::sieve(), {slid, 513.4}, {}},
          {siftedItem, sifted(flour, middle), {slid, 510}, floured}}},
        {48, "PourPourPutBowl", big, middle, floured,
         {{29, open(sugar), {slid, 530}, sugared},
          {30, bowlOf(smallBowl(eggBowl().dye, 0.9), crackedEggs(3), Flow::Thick), {slid, 385}, withEggs},
          {31, bowlOf(smallBowl(small.dye, 0.9), whipped, Flow::Chunks), {slid, 595}, withButter}}},
        mixing(49, 32, big, middle, withButter, dough),
        {50, "PourPourSaltOilBowl", big, middle, dough,
         {{33, closed(milk), {slid, 500}, withMilk},
          {34, closed(bakingPowder), {slid, 545}, withPowder},
          {35, open(salt), {slid, 545}, withSalt},
          {36, open(oil), {slid, 500}, withOil}}},
        mixing(51, 37, big, middle, withOil, batterBowl(Recipe::B).contents),
        {57, "PutPourBowl2", frosting.vessel, {slid, frostingPlace.y}, {},
         {{38, closed(creamCheese), {slid, 545}, cheese},
          {39, closed(icingSugar), {slid, 510}, sweetened}}},
        mixing(58, 40, frosting.vessel, frostingPlace, sweetened, frosting.contents),
        {60, "DropsBowlLate", shared.vessel, shared.at, shared.contents,
         {{41, open(pink, {1.3}), {slid, 510}, shared.contents.with(puddle(pink.colour, {}, 0.8))}},
         pinkFrosting()},
    };
    // clang-format on
}

}  // namespace recipes
