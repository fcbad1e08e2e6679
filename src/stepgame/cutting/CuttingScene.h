#pragma once

#include "stepgame/StepScene.h"

namespace stepgame {

/// A sheet of white or dark chocolate is chosen, then a shape, which is cut out of it and decorated.
class CuttingScene final : public StepScene {
public:
    CuttingScene();

private:
    using Choice = void (CuttingScene::*)(int);

    static engine::Timeline timeline();
    /// Waits for the first click on one of the buttons `mc1` to `mc<count>`.
    void offer(int count, Choice choose);
    void init() { offer(2, &CuttingScene::selectSQHandler); }
    void init2() { offer(3, &CuttingScene::selectBowIndexHandler); }
    void selectSQHandler(int chocolate);
    void selectBowIndexHandler(int pattern);
};

}  // namespace stepgame
