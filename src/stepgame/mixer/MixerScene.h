#pragma once

#include "stepgame/StepScene.h"

namespace stepgame {

/// Cream is whipped in the stand mixer and coats the tower, which then gets its jellies and its figure.
class MixerScene final : public StepScene {
public:
    MixerScene();
};

}  // namespace stepgame
