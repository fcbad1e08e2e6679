#pragma once

#include "stepgame/StepScene.h"

namespace stepgame {

/// Jelly is cooked, shared among seven coloured bowls and set in moulds.
class SevenBowlsScene final : public StepScene {
public:
    SevenBowlsScene();

    void distory() override;

private:
    static engine::Timeline timeline();

    void armBowls();
    void onBowlClick(engine::Event& event);
    void watchBowls();

    /// The bowls that have their colour.
    int total = 0;
};

}  // namespace stepgame
