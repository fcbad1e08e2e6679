#include <map>

#include "support/StepPlayer.h"

namespace support {
namespace {

using namespace stepgame;
using Moves = void (*)(StepPlayer&, const StepChoices&);

// The batter.

// The pancakes and what goes between them.

// The tower.

/// The decoration's moves start on the mid-loading screen and end on the final screen.
const std::map<int, Moves> movesByFrame{
    // The batter.

    // The pancakes and what goes between them.

    // The tower.
};

}  // namespace

void StepPlayer::playScene(const StepChoices& choices) {
    const int frame = container().currentFrame();
    movesByFrame.at(frame)(*this, choices);
    if (frame <= mixerFrame) waitUntil("the win overlay", [&] { return won(); });
}

}  // namespace support
