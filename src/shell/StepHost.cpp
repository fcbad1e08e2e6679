/*
 * Connects the root to the step framework. startFuncclass() leads to initStage(), at once or when
 * the root joins the stage; this registers the bus listeners, fetches the steps and waits for
 * "startFrame". There readyGame() halts the root, gives a new controller this object as its step
 * factory and sends NEXT_GAME with the current step.
 */
#include "shell/StepHost.h"

#include "quarnel/DataVo.h"
#include "quarnel/FrameUtils.h"
#include "shell/MidLoadingScreen.h"
#include "stepgame/Host.h"
#include "stepgame/StepContainer.h"

namespace shell {

using namespace engine;
using namespace quarnel;

Symbol StepHost::container() {
    return make<stepgame::StepContainer>(make<MidLoadingScreen>());
}

void StepHost::startFuncclass() {
    if (root_.onStage()) {
        initStage();
    } else {
        root_.on(events::addedToStage, *this, &StepHost::initStage);
    }
}

// getClassNameByStep() moves currentStep along, so without this a new game would open at the step
// last asked for.
void StepHost::reset_funccc() {
    currentStep = 0;
    totalStep = stepCount;
}

void StepHost::initStage() {
    EventBus& bus = API::eventListener();
    bus.refersh();
    bus.add(GameType::MORE_GAME, *this, &StepHost::moreGame);
    bus.add(GameType::MID_LOADING, *this, &StepHost::showMid);
    m_clzList = steps::stepList();
    FrameUtils::frameHandler(root_, "startFrame", HandlerAction(*this, &StepHost::readyGame));
    DataVo::instance().resetDecoration();
}

void StepHost::readyGame() {
    root_.stop();
    API::mouseManager().Init(stage(), root_);
    Clip& main = root_.clip("main");
    main.visible = true;
    // A controller from an earlier game is destroyed here, after the new one has been built.
    controller_ = std::make_unique<GameMainController>();
    controller_->setGameDate(main, totalStep, gameTitle, *this);
    API::eventListener().send(GameType::NEXT_GAME, currentStep);
}

StepClass StepHost::getClassNameByStep(int step) {
    // A step outside the list yields null and leaves currentStep as it was.
    if (step < 0 || step >= std::ssize(m_clzList)) return nullptr;
    currentStep = step;
    return m_clzList[static_cast<std::size_t>(step)].make;
}

void StepHost::moreGame() {
    provided<stepgame::Host>().btnLinkHandler();
}

void StepHost::showMid(const BusEvent& event) {
    // This game has no clip to show between two scenes, so the break is over at once.
    API::eventListener().send(event.copyEvent, event.data, event.dataType);
}

}  // namespace shell
