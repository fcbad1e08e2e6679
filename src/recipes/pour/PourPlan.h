#pragma once

#include "recipes/Layout.h"
#include "recipes/pour/Wares.h"

namespace recipes {

/// In place of an x that the stage's slide-in gives.
inline constexpr double slid = 0;

/// One ingredient of a stage, and what is in the bowl after it.
struct PourStep {
    int item;
    Ware ware;
    engine::Point at;
    props::Contents after;
};

/// One pour stage. Its steps are the segments of its bowl clip.
struct PourPlan {
    int level;
    std::string_view clip;
    props::Vessel vessel;
    engine::Point at;
    props::Contents before;
    std::vector<PourStep> steps;
    /// What the contents turn into while a clip plays on after its last ingredient.
    std::optional<props::Contents> atLast = {};
};

/// `bowl_mc`, on the plan's stage.
engine::Placement& addBowl(engine::Timeline& root, const PourPlan& plan);
/// A `bowl_mc` of any look.
engine::Placement& addBowl(engine::Timeline& root, int level, engine::Point at, engine::Symbol look);
/// The ingredient with its shadow and any loose cap, from one stage to another.
void addItem(engine::Timeline& root, const PourStep& step, int level, int untilLevel);
void addPourStage(engine::Timeline& root, const PourPlan& plan);

/// Where the object stands once its stage has slid in.
engine::Point standing(int level, std::string_view name, engine::Point at);
/// Where it stands before that.
engine::Point waiting(int level, std::string_view name, engine::Point at);

}  // namespace recipes
