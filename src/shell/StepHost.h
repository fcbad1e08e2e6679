#pragma once

#include "quarnel/GameMainController.h"
#include "steps/Steps.h"

namespace shell {

/// The root's side of the step game: it hands the container `main` to the step framework and answers it.
class StepHost final : public quarnel::IStepFactory, public engine::Tracked {
public:
    explicit StepHost(engine::Clip& root) : root_(root) {}

    /// What the root places as `main` on "startFrame".
    static engine::Symbol container();

    /// Prepares a game, which starts when the root reaches "startFrame".
    void startFuncclass();
    void reset_funccc();

    quarnel::StepClass getClassNameByStep(int step) override;

private:
    void initStage();
    void readyGame();
    void moreGame();
    void showMid(const quarnel::BusEvent& event);

    static constexpr int stepCount = 15;
    static constexpr const char* gameTitle = "photo";

    engine::Clip& root_;
    std::vector<steps::StepEntry> m_clzList;
    int currentStep = 0;
    int totalStep = stepCount;
    std::unique_ptr<quarnel::GameMainController> controller_;
};

}  // namespace shell
