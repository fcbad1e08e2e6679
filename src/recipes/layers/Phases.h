#pragma once

#include "recipes/KitchenStage.h"

namespace recipes {

// What the phases of "level24" have in common.

inline engine::Node& risingCake() {
    return root().child("cake_plate2.cks");
}

/// For a member's `onMiss`: the carried clip shows its resting look on the way home.
inline std::function<void()> layDown(std::string carried) {
    return [carried] { root().clip(carried).gotoAndStop(1); };
}

/// After half a second the objects leave, and the next phase begins.
template <class Owner>
void clearAway(Owner& owner, const Slide& away, void (Owner::*next)()) {
    engine::delay(500, owner, [&owner, away, next] { run(away, engine::Callback(owner, next)); });
}

}  // namespace recipes
