#pragma once

#include "stepgame/StepScene.h"

namespace stepgame {

/// Seven things go from behind three doors onto their outlines on the table, in any order.
class FridgeScene final : public StepScene {
public:
    FridgeScene();

private:
    static engine::Timeline timeline();
    void onsetMen();
    void onKai(engine::Event& press);
    void callBack2();
    void first_dely();
    /// Keeps the hand on the next thing to do.
    void advise();

    engine::Weak<engine::Clip> curMen;
    int cur = 0;
    int tot = 0;
};

}  // namespace stepgame
