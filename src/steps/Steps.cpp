/*
 * Lists the steps of the game in playing order, each with the factory of its class. The scenes
 * share one class, since a step does no more than stop the main clip.
 */
#include "steps/Steps.h"

namespace steps {
namespace {

/// Scenes run themselves, so a step only holds the container still.
template <int total>
class HoldingStep final : public quarnel::IGameStep {
public:
    void play(engine::Clip& main) override { main.stop(); }
    int singleTotalStep() const override { return total; }
    void dispose() override {}
};

using GameStep = HoldingStep<9>;
using EndStep = HoldingStep<0>;

}  // namespace

// The position is the step number: GameStep0 is step 1 and EndStep step 11, so an insertion
// renumbers all that follow.
std::vector<StepEntry> stepList() {
    using quarnel::stepClass;
    constexpr auto scene = stepClass<GameStep>;
    return {
        {"HomeStep", stepClass<quarnel::HomeStep>},
        {"GameStep0", scene},
        {"GameStep1", scene},
        {"GameStep2", scene},
        {"GameStep3", scene},
        {"GameStep4", scene},
        {"GameStep5", scene},
        {"GameStep6", scene},
        {"GameStep7", scene},
        {"GameStep8", scene},
        {"GameStep9", scene},
        {"EndStep", stepClass<EndStep>},
    };
}

}  // namespace steps
