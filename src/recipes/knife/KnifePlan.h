#pragma once

#include <vector>

#include "recipes/Host.h"

namespace recipes {

/// The frames of one cut: the stop on which its line is drawn, and its sound.
struct Cut {
    int stop, sound;
};

/// What differs between the two cut stages.
struct KnifePlan {
    int level;
    /// The frame of `symbol_mc` that holds its segments.
    int impr;
    std::string_view clip;
    engine::Color handle;
    /// What the knife rests on.
    engine::Symbol (*rest)();
    std::string_view takeSound;
    engine::Point knifeRest, armedHint, heldHint;
    /// The butter is cut into one more slice than there are cuts.
    std::vector<Cut> cuts;
    /// The frame on which the clip's own knife is gone, and where.
    int knifeGone;
    engine::Point knifeGoneAt;
    int last;
};

}  // namespace recipes
