/*
 * Wraps a gesture in a clip of the same length, so that stopping or restarting the wrapper can
 * govern the gesture inside it.
 */
#include "stepgame/HintClip.h"

namespace stepgame {
namespace {

using namespace engine;

Timeline around(const Symbol& gesture, Tip kind) {
    // This instance only supplies the frame count; a gesture that is no Clip gets a single frame.
    const auto sample = std::dynamic_pointer_cast<Clip>(gesture.create());
    Timeline t("TIP" + std::to_string(static_cast<int>(kind)), sample ? sample->totalFrames() : 1);
    Placement& placed = t.add("gesture", gesture);
    if (sample) placed.inStep();
    return t;
}

}  // namespace

HintClip::HintClip(const Symbol& gesture, Tip kind) : Clip(around(gesture, kind)) {
    ignorePointer();
    setTier(Tier::Hint);
}

}  // namespace stepgame
