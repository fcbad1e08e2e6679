/*
 * Builds both butter-cutting stages from one table of plans and runs them with one behaviour. The
 * clip's frames drive the play: at each cut's stop the stage waits, arms the matching segment, and
 * lets the clip run on once the line is drawn. Recipe A plays its clip first and asks for the
 * knife just before the first cut, while the other recipe asks for it at once. The last frame
 * finishes the stage.
 */
#include "recipes/knife/KnifeStages.h"

#include "engine/Drawing.h"
#include "recipes/Cues.h"
#include "recipes/Layout.h"
#include "recipes/Looks.h"
#include "recipes/knife/ButterCut.h"
#include "recipes/knife/CutLine.h"

namespace recipes {

using namespace engine;

namespace {

/// Recipe A's knife rests at the back, higher than the counter.
Symbol rack() {
    return group({props::shadow(470, 100), art("recipes/knife/rack", props::palette::pink)});
}

Symbol towel() {
    return art("recipes/tea_towel", props::palette::orange);
}

// clang-format off
const KnifePlan plans[]{
    {.level = 4, .impr = 1, .clip = "ButterCutClip", .handle = props::palette::pink, .rest = rack,
     .takeSound = "click11", .knifeRest = {971.05, 369.3}, .armedHint = {1011.45, 152.85}, .heldHint = {426.4, 88.65},
     .cuts = {{26, 27}, {40, 41}, {55, 56}},
     .knifeGone = 64, .knifeGoneAt = {342.8, 649.2}, .last = 82},
    {.level = 43, .impr = 2, .clip = "ButterCutClip1", .handle = props::palette::blue, .rest = towel,
     .takeSound = "Tan1", .knifeRest = {998.7, 510.95}, .armedHint = {1024, 310.5}, .heldHint = {376.9, 235.5},
     .cuts = {{2, 3}, {8, 9}, {14, 16}, {21, 22}},
     .knifeGone = 39, .knifeGoneAt = {1500, 200}, .last = 40},
};
// clang-format on

class KnifeStage final : public KitchenStage {
public:
    // Keeps a reference, which holds because the plans are constants that live as long as the
    // program.
    explicit KnifeStage(const KnifePlan* plan) : plan_(*plan) {}

    void Take_knife() { drag.arm(knife_funcc()); }
    void awaitCut() { delay(400, *this, &KnifeStage::cutInit); }
    void knife_aftr_twen() { drag.bringBack(plan_.knifeGoneAt, 0.4, {}); }

private:
    void begin() override { recipe() == Recipe::A ? play_veg() : Take_knife(); }
    // Starting from the next frame carries the clip past the stop on which it waits. Both the
    // dropped knife and a finished cut resume it this way.
    static void play_veg() { root().clip("butter_cut").playFromNextFrame(); }

    DragMember knife_funcc() const {
        return {.taken = "knife_mc",
                .zone = "butter_cut.hit",
                .takeSound = std::string(plan_.takeSound),
                .armedHint = plan_.armedHint,
                .heldHint = plan_.heldHint,
                .hiddenWhileAway = "knife_shad",
                .returnPoint = plan_.knifeRest,
                .onDrop = play_veg};
    }

    // The counter starts at 1 and moves on after use, so the first cut arms `mc1`, as numbered in
    // `segments`. Each cut must therefore ask exactly once.
    void cutInit() { line_.arm(root().child(numbered("symbol_mc.mc", cutcnt++)), play_veg); }

    const KnifePlan& plan_;
    CutLine line_;
    int cutcnt = 1;
};

Symbol butter_cut(const KnifePlan& plan) {
    Timeline t = butterCutClip(plan);
    t.stop(1);
    for (const auto& [stop, sound] : plan.cuts) {
        endOn(t, stop, &KnifeStage::awaitCut);
        soundOn(t, sound, "cut");
    }
    if (recipeOf(plan.level) == Recipe::A) {
        // With the first cut at frame 26, the knife is asked for on frame 25, and its drop moves
        // the clip on to the cut.
        endOn(t, plan.cuts.front().stop - 1, &KnifeStage::Take_knife);
        callOn(t, plan.knifeGone, &KnifeStage::knife_aftr_twen);
    }
    endOn(t, plan.last, &KitchenStage::finish);
    return t;
}

Symbol segments(const KnifePlan& plan) {
    // Half of a line that runs 52 across and 200 down, from upper right to lower left.
    constexpr Point halfLine{-26, 100};
    Timeline t("CutSegments", plan.impr);
    for (int cut = 0; cut < std::ssize(plan.cuts); ++cut) {
        const Point middle = cutPlace(plan, cut) + Point{4, 14};
        // Hidden until `CutLine::arm` makes it visible.
        t.add(numbered("mc", cut + 1), CutLine::segment(middle - halfLine, middle + halfLine)).hidden();
    }
    return t;
}

void addKnifeStage(Timeline& root, const KnifePlan& plan) {
    Layout stage(root, plan.level);
    const Recipe recipe = recipeOf(plan.level);
    const Point butter = cutButter(recipe).at;
    // Outside recipe A, the butter and its plate are placed 800 to the left of their usual spot.
    const Point away{recipe == Recipe::A ? 0.0 : 800, 0};
    if (recipe == Recipe::B) {
        const HandOver plate = butterBoard(recipe);
        stage.add("butter_plate", plate.look).until(frameOf(plan.level + 1)).at(plate.at - away);
    }
    const Point waiting{offRight, plan.knifeRest.y};
    stage.add("knife_stand", plan.rest()).at(waiting);
    stage.add("knife_shad", props::shadow(300, 32)).at(waiting);
    stage.add("butter_cut", onDemand([&plan] { return butter_cut(plan); })).at(butter - away);
    stage.add("knife_mc", group({knife(plan), zone(340, 130)})).at(waiting);
    stage.add("symbol_mc", segments(plan)).at(butter).showing(plan.impr);
    // `CutLine` finds the pen and its tip on the root by these two names, so they must match
    // there.
    stage.add("drawingPen", make<Drawing>()).passive();
    stage.add("tmpmc", CutLine::penTip()).at(offLeft, 0).passive();
    stage.behaviour<KnifeStage>(&plan);
}

}  // namespace

void addKnifeStages(Timeline& root) {
    for (const KnifePlan& plan : plans) addKnifeStage(root, plan);
}

}  // namespace recipes
