/*
 * Turns a PourPlan into the objects of a stage: the bowl with its animation, the ingredients with
 * shadows and caps, and the PourStage that runs them. Step i of the plan is matched with segment i
 * of the bowl clip. An x equal to `slid` is replaced by the one in the level's slide-in, and such
 * objects are first placed off to the side.
 */
#include "recipes/pour/PourPlan.h"

#include <algorithm>

#include "recipes/Entries.h"
#include "recipes/pour/BowlClips.h"
#include "recipes/pour/ItemPoints.h"
#include "recipes/pour/Sieve.h"

namespace recipes {

using namespace engine;

namespace {

Symbol describeBowl(const PourPlan& plan) {
    const BowlClip& clip = bowlClip(plan.clip);
    const Point place = standing(plan.level, "bowl_mc", plan.at);
    props::Bowl bowl(plan.vessel, plan.before);
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        const PourStep& step = plan.steps[i];
        props::Move move = clip.move(i);
        move.held = step.ware.held;
        // Poses are stage points, while the clip draws relative to the bowl. Item 13 at (843.9,
        // 208.25) over a bowl at (611.55, 490) becomes (232.35, -281.75).
        if (const auto pose = pourPose(step.item)) move.to = *pose - place;
        if (step.ware.action) step.ware.action(bowl, move, step.after);
    }
    if (plan.atLast) bowl.blend(clip.segments.back().last + 1, clip.segments.back().stop(), *plan.atLast);

    Timeline t = clip.timeline();
    t.add(plan.vessel.shadow());
    bowl.addTo(t);
    if (plan.steps.front().item == sieveItem) addRestingSieve(t, plan.vessel, clip.segments.front().last);
    // Serves as the drop zone for the drag and as the place where the sparkles burst.
    t.add("hit", zone(Rect::around({0, -20}, 1.7 * plan.vessel.rim().x, 1.8 * plan.vessel.foot())));
    return t;
}

}  // namespace

Point standing(int level, std::string_view name, Point at) {
    if (at.x != slid) return at;
    for (const Move& move : entryOf(level).slideIn.moves) {
        if (move.names == name) return {move.x, at.y};
    }
    throw std::out_of_range(std::string(name) + " does not slide in on " + labelOf(level));
}

// All that come from one side have the same way to go, so they keep their distances.
Point waiting(int level, std::string_view name, Point at) {
    // An object with an x of its own does not slide, so it waits where it stands.
    if (at.x != slid) return at;
    const Point place = standing(level, name, at);
    return place + Point{place.x < 500 ? -620.0 : 960, 0};
}

Placement& addBowl(Timeline& root, int level, Point at, Symbol look) {
    return Layout(root, level).add("bowl_mc", std::move(look)).at(waiting(level, "bowl_mc", at));
}

Placement& addBowl(Timeline& root, const PourPlan& plan) {
    // The plan is captured by copy because the look may be built after the caller's plan is gone.
    return addBowl(root, plan.level, plan.at, onDemand([plan] { return describeBowl(plan); }));
}

void addItem(Timeline& root, const PourStep& step, int level, int untilLevel) {
    const auto add = [&](const std::string& name, Symbol look) -> Placement& {
        return Layout(root, level).add(name, std::move(look)).until(frameOf(untilLevel));
    };
    const std::string item = numbered("item", step.item);
    const std::string shadow = numbered("shadow", step.item);
    const auto cap = capOf(step.item);
    add(shadow, step.ware.shadow).at(waiting(level, shadow, step.at));
    add(item, step.ware.item(cap.has_value())).at(waiting(level, item, step.at));
    if (!cap) return;
    const props::Ingredient& pack = *step.ware.lidded;
    const Point beside{118, pack.foot + 6 - pack.lid().box().height / 2};
    // The cap is given the way back to its pack, so it can start from there although it is placed
    // beside it. It uses standing(), not waiting(), as it is shown only once the pack has arrived.
    add(numbered("cap", *cap), step.ware.cap(beside * -1))
        .at(standing(level, item, step.at) + beside)
        .hidden();
}

void addPourStage(Timeline& root, const PourPlan& plan) {
    addBowl(root, plan);
    std::vector<PourStep> backToFront = plan.steps;
    // Ingredients lower on the screen are added later, in front of the others. On level 50 the
    // order becomes 33, 36, 34, 35, which is why the last item is read from the plan and not from
    // this copy.
    std::ranges::stable_sort(backToFront, {}, [](const PourStep& step) { return step.at.y; });
    for (const PourStep& step : backToFront) addItem(root, step, plan.level, plan.level);
    Layout(root, plan.level).behaviour<PourStage>(plan.steps.back().item);
}

}  // namespace recipes
