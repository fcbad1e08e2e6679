#pragma once

#include "recipes/knife/KnifePlan.h"

namespace recipes {

/// The pictures of `butter_cut`, without its scripts: a block that is sliced from the right and ends as
/// `cutButter`.
engine::Timeline butterCutClip(const KnifePlan& plan);

/// The middle of the block's front edge where it is cut, as it lies when that cut (from 0) is due.
engine::Point cutPlace(const KnifePlan& plan, int cut);

engine::Art knife(const KnifePlan& plan);

}  // namespace recipes
