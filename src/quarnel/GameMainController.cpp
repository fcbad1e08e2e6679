/*
 * Moves a game on through two bus events. NEXT_GAME passes its data on with MID_LOADING, together
 * with the name BREAK_IS_OVER, and the step changes only when an event of that name arrives.
 * setGameDate has to come first, since it subscribes to both events and stores what changeStep
 * reads.
 */
#include "quarnel/GameMainController.h"

#include "engine/Runtime.h"

namespace quarnel {
namespace {

constexpr std::string_view breakIsOver = "BREAK_IS_OVER";

}  // namespace

void GameMainController::setGameDate(engine::Clip& container, int totalStep, std::string gameTitle,
                                     IStepFactory& factory) {
    container_ = &container;
    totalStep_ = totalStep;
    gameTitle_ = std::move(gameTitle);
    factory_ = &factory;
    API::eventListener().add(GameType::NEXT_GAME, *this, &GameMainController::offerBreak);
    API::eventListener().add(breakIsOver, *this, &GameMainController::changeStep);
}

void GameMainController::offerBreak(const BusEvent& event) {
    API::eventListener().send(GameType::MID_LOADING, event.data, event.dataType, std::string(breakIsOver));
}

void GameMainController::changeStep(const BusEvent& event) {
    const int number = event.data;
    // Steps count from 0, so with a total of 5 the last number accepted is 4.
    if (!container_ || number >= totalStep_) return;
    const StepClass makeStep = factory_->getClassNameByStep(number);
    if (!makeStep) return;

    engine::log(gameTitle_ + ": step " + std::to_string(number));
    // The old step ends before its successor is made and before the frame changes under it.
    if (step_) step_->dispose();
    step_ = makeStep();
    container_->gotoAndStop(number + 1);
    step_->play(*container_);
}

}  // namespace quarnel
