/*
 * Lays out the four stages on which one object serves a row of small bowls. A plan row chooses
 * between the batter, which fills empty bowls, and the whisk, which stirs dotted ones. Each small
 * bowl is a clip that tells its own story with a drawn copy of the object, and its last frame
 * calls back into `BowlsStage`, which then moves on to the next bowl. The names and frame orders
 * set here are what that class relies on.
 */
#include "props/Motion.h"
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/sharing/BowlsStage.h"
#include "recipes/sharing/Portions.h"
#include "recipes/sharing/SharingStages.h"

namespace recipes {

using namespace engine;

namespace {

using enum BowlsPlan::Object;

// clang-format off
constexpr BowlsPlan plans[]{
    {15, Batter, {847.5, 420.3},  {1071.05, 472.2},  "PourBowl",  2, 35, 35, "pour"},
    {17, Whisk,  {847.5, 420.3},  {1028.05, 524.1},  "MixBowl",   6, 20, 25, "mix"},
    {52, Batter, {896.7, 261.5},  {1051, 491.6},     "FillBowl1", 6, 15, 22, "", "objectPut"},
    {54, Whisk,  {882.25, 353.2}, {1037.05, 521.25}, "MixBowl1",  6, 19, 23, "mix"},
};
// clang-format on

constexpr int thudFrame = 14;
/// The bowls slide in as one block from this far to the left.
constexpr double bowlsAway = 900;

props::Tool whiskOf(Recipe recipe) {
    return props::whisk(recipe == Recipe::A ? props::palette::pink : props::palette::orange);
}

/// What the big bowl holds once this many portions are out.
props::Contents batterAfter(Recipe recipe, int portions) {
    // The level falls in equal steps: with 6 portions, 2 of them out leave a share of 1 - 2/6,
    // about 0.67, and all 6 leave 0. Before the first portion the full contents are returned as
    // they are, while later ones keep only level and colour.
    const props::Contents full = batterBowl(recipe).contents;
    const double share = 1 - static_cast<double>(portions) / portionCount(recipe);
    return portions == 0 ? full : props::Contents{full.level * share, full.colour};
}

props::Bowl story(const BowlsPlan& plan, int number) {
    const Recipe recipe = recipeOf(plan.level);
    const Portion portion(recipe, number);
    // The end equals the last frame, 35, in the first plan alone, so there the move keeps its
    // default times. The other rows pass on their own, such as 6 to 20 out of 25.
    props::Move move{.first = 2, .last = plan.last, .side = props::Side::Right, .held = plan.held()};
    // A loop as long as the whole clip leaves the move its own time to come and go.
    if (plan.end < plan.last) std::tie(move.start, move.end) = std::pair(plan.start, plan.end);
    // After the last bowl the drawn object ends where `BowlsStage::putAway` starts the real one's
    // glide, so no jump shows. Taking off the bowl's place turns that stage point into the clip's
    // coordinates.
    if (number == portionCount(recipe)) move.to = plan.glideFrom - portion.at;

    if (plan.bow_var == Whisk) {
        return props::Bowl(portion.vessel, portion.dotted()).stir(whiskOf(recipe), move, portion.contents);
    }
    // The big bowl tips from its level before this portion to the level after it, so bowl 1 starts
    // from the full one.
    const props::Pourable batter(batterBowl(recipe).vessel, batterAfter(recipe, number - 1),
                                 batterAfter(recipe, number));
    return props::Bowl(portion.vessel).pour(batter, move, portion.plain());
}

Symbol bowl(const BowlsPlan& plan, int number) {
    Timeline t =
        Portion(recipeOf(plan.level), number).clip(std::string(plan.clip), plan.last, story(plan, number));
    if (!plan.loop.empty()) loopOn(t, plan.start, plan.end, std::string(plan.loop));
    if (!plan.thud.empty()) soundOn(t, thudFrame, std::string(plan.thud));
    // This call drives the stage: without it the object would not come back and the next bowl
    // would not become due.
    endOn(t, plan.last, &BowlsStage::obj_trag_fun);
    return t;
}

/// Frame 1 is at rest, with a margin for the finger, and frame 2 is in the hand.
Symbol carried(std::string name, Symbol look, Symbol margin) {
    Timeline t("SharedObject", 2);
    t.add(std::move(margin)).frame(1);
    t.add(std::move(name), std::move(look));
    t.stop(1);
    return t;
}

Symbol bigBowl(Recipe recipe) {
    std::vector<Symbol> levels;
    // There is one look more than there are portions, because the first shows the full bowl.
    // `BowlsStage` steps on by one look after each bowl, so the order must be full to empty.
    for (int portions = 0; portions <= portionCount(recipe); ++portions) {
        levels.push_back(batterBowl(recipe).vessel.holding(batterAfter(recipe, portions)));
    }
    return carried("batter", looks("Batter", std::move(levels)), roundZone(400, 290));
}

/// It keeps the object's place while that is away. For the batter it arrives under the bowl a stage earlier.
void addTowel(Timeline& root, const BowlsPlan& plan) {
    // The flag also counts as 1 in the level below: the batter's towel for level 15 is laid out
    // from level 14, the whisk's for level 17 on its own stage.
    const bool forBatter = plan.bow_var == Batter;
    const Color dye = recipeOf(plan.level) == Recipe::A ? props::palette::pink : props::palette::blue;
    Layout(root, plan.level - forBatter)
        .add("towel", art("recipes/sharing/towel", dye))
        .until(frameOf(plan.level))
        .at(offRight, plan.rest.y + (forBatter ? 118 : 24));
}

void addObject(Layout& stage, const BowlsPlan& plan) {
    const Recipe recipe = recipeOf(plan.level);
    if (plan.bow_var == Batter) {
        // The big bowl is placed where it stands, while the whisk and its shadow start off to the
        // right at the height of their rest.
        const StandingBowl big = batterBowl(recipe);
        stage.add(plan.shadow(), big.vessel.shadow()).at(big.at);
        stage.add(plan.object(), onDemand([recipe] { return bigBowl(recipe); })).at(big.at);
    } else {
        stage.add(plan.shadow(), props::posed(props::shadow(400), {-14, 36, 1, 1, -14}))
            .at(offRight, plan.rest.y);
        // The whisk starts with the same scale and angle to which `putAway` turns it back.
        stage.add(plan.object(), carried("whisk", whiskOf(recipe).still, zone(130, 310)))
            .at(offRight, plan.rest.y)
            .scale(plan.resting().scale)
            .rotate(plan.resting().angle);
    }
}

}  // namespace

void addBowlsStages(Timeline& root) {
    for (const BowlsPlan& plan : plans) {
        addTowel(root, plan);
        Layout stage(root, plan.level);
        // On the batter stages the small bowls start 900 to the left of their places; on the whisk
        // stages they are there from the start.
        const Point away{plan.bow_var == Batter ? bowlsAway : 0, 0};
        for (int number : stackingOrder(recipeOf(plan.level))) {
            // The clip is built later, so the lambda may hold a reference only because `plans`
            // lives as long as the program.
            stage.add(numbered("bow", number), onDemand([&plan, number] { return bowl(plan, number); }))
                .at(Portion(recipeOf(plan.level), number).at - away);
        }
        addObject(stage, plan);
        stage.behaviour<BowlsStage>(plan);
    }
}

}  // namespace recipes
