#pragma once

#include "recipes/KitchenStage.h"

namespace recipes {

// The frame scripts that the stages' clips have in common.

inline void soundOn(engine::Timeline& clip, int frame, std::string name) {
    clip.script(frame, [name](engine::Clip&) { host().playsound(name); });
}

/// The looping effect, from one frame to another.
inline void loopOn(engine::Timeline& clip, int first, int last, std::string name) {
    clip.script(first, [name](engine::Clip&) { host().splsound(name); });
    clip.script(last, [](engine::Clip&) { host().endSplsound(); });
}

/// Calls the stage's behaviour.
template <class T>
void callOn(engine::Timeline& clip, int frame, void (T::*operation)()) {
    clip.script(frame, [operation](engine::Clip&) { (currentStage<T>().*operation)(); });
}

/// The end of a segment: the clip stops and calls the stage's behaviour.
template <class T>
void endOn(engine::Timeline& clip, int frame, void (T::*operation)()) {
    clip.stop(frame);
    callOn(clip, frame, operation);
}

}  // namespace recipes
