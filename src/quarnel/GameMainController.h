#pragma once

#include "quarnel/API.h"
#include "quarnel/IGameStep.h"

namespace quarnel {

/// Answers `NEXT_GAME` with step n by showing the container's frame n + 1.
class GameMainController final : public engine::Tracked {
public:
    /// The factory must outlive the controller.
    void setGameDate(engine::Clip& container, int totalStep, std::string gameTitle, IStepFactory& factory);

private:
    void offerBreak(const BusEvent& event);
    void changeStep(const BusEvent& event);

    engine::Weak<engine::Clip> container_;
    int totalStep_ = 0;
    std::string gameTitle_;
    IStepFactory* factory_ = nullptr;
    std::unique_ptr<IGameStep> step_;
};

}  // namespace quarnel
