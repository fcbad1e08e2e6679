#pragma once

#include "engine/Clip.h"

namespace stepgame {

enum class Tip { TIP3 = 3, TIP4, TIP5, TIP7 = 7, TIP8 };

/// A gesture of `props/Hints.h` that `Tool::stopTip` stops and an arming may restart. It never takes the
/// pointer and stays above its siblings.
class HintClip final : public engine::Clip {
public:
    HintClip(const engine::Symbol& gesture, Tip kind);
};

inline engine::Symbol hintClip(engine::Symbol gesture, Tip kind = Tip::TIP5) {
    return engine::make<HintClip>(std::move(gesture), kind);
}

}  // namespace stepgame
