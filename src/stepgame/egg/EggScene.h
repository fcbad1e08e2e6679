#pragma once

#include "stepgame/StepScene.h"

namespace stepgame {

/// Milk, eggs, flour, sugar, baking powder and salt join the banana and are whisked into batter.
class EggScene final : public StepScene {
public:
    EggScene();
};

}  // namespace stepgame
