#pragma once

#include "stepgame/StepScene.h"

namespace stepgame {

/// The banana is laid on the board, peeled, and sliced into the mixing bowl.
class SlicingScene final : public StepScene {
public:
    SlicingScene();

private:
    static engine::Timeline timeline();
    void armPeel();
    void putKnifeAway();
};

}  // namespace stepgame
