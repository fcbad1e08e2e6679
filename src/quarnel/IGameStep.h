#pragma once

#include <memory>

#include "engine/Clip.h"
#include "quarnel/IDispose.h"

namespace quarnel {

class IGameStep : public IDispose {
public:
    /// The container already shows the step's frame.
    virtual void play(engine::Clip& main) = 0;
    virtual int singleTotalStep() const = 0;
};

using StepClass = std::unique_ptr<IGameStep> (*)();

template <class Step>
std::unique_ptr<IGameStep> stepClass() {
    return std::make_unique<Step>();
}

class IStepFactory {
public:
    virtual ~IStepFactory() = default;

    /// Null for a step that the game does not have.
    virtual StepClass getClassNameByStep(int step) = 0;
};

/// Step 0. The container's first frame moves on by itself.
class HomeStep final : public IGameStep {
public:
    void play(engine::Clip& main) override { main.stop(); }
    int singleTotalStep() const override { return 0; }
    void dispose() override {}
};

}  // namespace quarnel
