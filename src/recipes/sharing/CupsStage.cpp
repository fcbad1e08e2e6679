/*
 * Lets the child drip one colour after another into the small bowls. The stage arms bottle
 * `color_Var`, a drop plays the cup of that number, and the cup's last frame calls
 * `retrun_To_color`, which brings the bottle back and arms the next one or finishes. Bottle, dummy
 * and cup are found by name, so rack, layout and stage must number them alike.
 */
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/sharing/Portions.h"
#include "recipes/sharing/SharingStages.h"

namespace recipes {

using namespace engine;

namespace {

struct CupClip {
    std::string_view type;
    // The two drops fall on these frames, each with its sound, and the last frame hands control
    // back to the stage.
    int firstDrop, secondDrop, last;
};

constexpr CupClip colorCup{"ColorCup", 9, 19, 27};
constexpr CupClip colorCup1{"ColorCup1", 10, 17, 24};
constexpr CupClip colorCup2{"ColorCup2", 10, 17, 25};

struct Cup {
    CupClip clip;
    /// Where the cup's clip hands the bottle back.
    Point pourPoint;
    /// The bottle's place in the rack.
    Point slot;
};

struct CupsPlan {
    int level;
    Color rackDye;
    /// How far right of a bottle its hint appears.
    double hintShift;
    // In the order of the portions' numbers, so bottle 1 comes first. There must be one for each
    // portion, since the lookup by number throws when an entry is lacking.
    std::vector<Cup> cups;
};

// Shared by the bottle in the rack, the dummy on the pointer and the one drawn in the cup's clip,
// so that its size does not jump between them.
constexpr double bottleScale = 0.9;
// Slots count from the rack's origin, so the upper row stands at 505.9 - 92 = 413.9 and the lower
// one at 571.9.
constexpr double rackY = 505.9;
constexpr double upperStep = -92;
constexpr double lowerStep = 66;

// clang-format off
const CupsPlan plans[]{
    {16, props::palette::green, 0,
     {{colorCup, {269.55, 291.85}, {-126, upperStep}},
      {colorCup, {508.25, 291.85}, {0, upperStep}},
      {colorCup, {755.5, 291.85},  {126, upperStep}},
      {colorCup, {256.55, 451.6},  {-126, lowerStep}},
      {colorCup, {661.6, 451.6},   {0, lowerStep}},
      {colorCup, {513.6, 451.6},   {126, lowerStep}}}},
    {53, props::palette::blue, 20,
     {{colorCup1, {338.7, 461.3}, {-108, lowerStep}},
      {colorCup1, {538.7, 461.3}, {0, lowerStep}},
      {colorCup1, {738.7, 461.3}, {108, lowerStep}},
      {colorCup2, {236.3, 317.3}, {-147, upperStep}},
      {colorCup2, {444.3, 317.3}, {-49, upperStep}},
      {colorCup2, {644.3, 317.3}, {49, upperStep}},
      {colorCup2, {854.3, 317.3}, {147, upperStep}}}},
};
// clang-format on

class CupsStage final : public KitchenStage {
public:
    explicit CupsStage(const CupsPlan* plan) : plan_(*plan) {}

    void retrun_To_color() {
        // The glide starts where the cup's clip left its drawn bottle. The next bottle is armed
        // only when this one is back.
        drag.bringBack(plan_.cups.at(color_Var - 1).pourPoint, 0.4, [this] { inc_colors(); });
    }

private:
    void begin() override { colors_takens(); }
    void colors_takens() { drag.arm(colors_taken_func()); }
    // The number goes up before the test: with 6 portions, the sixth bottle makes it 7 and the
    // stage finishes.
    void inc_colors() { ++color_Var <= portionCount(recipe()) ? colors_takens() : finish(); }

    DragMember colors_taken_func() const {
        const std::string bottle = numbered("colors.b", color_Var);
        const std::string cup = numbered("cup", color_Var);
        // The dummy is carried on frame 2, its only frame with a picture, while the bottle in the
        // rack is hidden.
        return {.taken = bottle,
                .dummy = numbered("bot", color_Var),
                .zone = cup + ".hit",
                .takeSound = "Tan",
                .armedHint = above(bottle, 200) + Point{plan_.hintShift, 0},
                .heldHint = above(cup, 150),
                .carriedFrame = 2,
                .hiddenWhileAway = bottle,
                .onDrop = [this] { colors_relese(); }};
    }

    void colors_relese() const { root().clip(numbered("cup", color_Var)).playFromNextFrame(); }

    // A reference, not a copy, so the plan must outlive the stage; the static `plans` does.
    const CupsPlan& plan_;
    int color_Var = 1;
};

props::Ingredient colourFor(const Portion& portion) {
    return props::ingredients::foodColour.dyed(portion.contents.colour);
}

Symbol bottle(const Portion& portion) {
    Timeline t("Bottle");
    t.add(colourFor(portion).full()).scale(bottleScale);
    t.add(zone(98, 150));
    return t;
}

Symbol cupClip(const Portion& portion, const Cup& cup) {
    const auto& [type, firstDrop, secondDrop, last] = cup.clip;
    // The move ends at the pour point, given relative to the cup because the clip is drawn around
    // the cup's own origin.
    const props::Move move{.first = 2,
                           .last = last,
                           .beats = {firstDrop, secondDrop},
                           .to = cup.pourPoint - portion.at,
                           .held = {bottleScale}};
    // The bowl starts with plain batter, as the pouring stage left it, and ends dotted, which is
    // how the whisk stage takes it up.
    Timeline t = portion.clip(
        std::string(type), last,
        props::Bowl(portion.vessel, portion.plain()).pour(colourFor(portion), move, portion.dotted()));
    for (int beat : move.beats) soundOn(t, beat, "drop");
    endOn(t, last, &CupsStage::retrun_To_color);
    return t;
}

Symbol rack(const CupsPlan& plan) {
    Timeline t("ColourRack");
    t.add(props::shadow(480, 184));
    t.add(art("recipes/sharing/rack", plan.rackDye));
    int number = 0;
    for (const Cup& cup : plan.cups) {
        ++number;
        const Portion portion(recipeOf(plan.level), number);
        // As the rack is named `colors`, the stage reaches these as `colors.b1` and so on.
        t.add(numbered("b", number), group({props::shadow(84, 64), bottle(portion)})).at(cup.slot);
    }
    return t;
}

}  // namespace

void addCupsStages(Timeline& root) {
    for (const CupsPlan& plan : plans) {
        Layout stage(root, plan.level);
        stage.add("colors", rack(plan)).at(offRight, rackY);
        for (int number : stackingOrder(recipeOf(plan.level))) {
            const Portion portion(recipeOf(plan.level), number);
            // The bowls are added in stacking order, but the plan is looked up by the bowl's
            // number.
            const Cup& cup = plan.cups.at(number - 1);
            // Portion and cup are copied into the lambda, which runs after this loop has moved on.
            stage.add(numbered("cup", number), onDemand([=] { return cupClip(portion, cup); }))
                .at(portion.at);
            // The empty first look keeps the dummy invisible until it is carried.
            stage.add(numbered("bot", number), looks("BottleDummy", {nothing(), bottle(portion)})).hidden();
        }
        stage.behaviour<CupsStage>(&plan);
    }
}

}  // namespace recipes
