#pragma once

#include "engine/Timers.h"
#include "recipes/Drag.h"
#include "recipes/HintHand.h"
#include "recipes/Levels.h"
#include "recipes/Root.h"
#include "recipes/Slides.h"

namespace recipes {

/// The behaviour of one stage. It stands unseen on the stage's frame and ends with it, and so do its delays,
/// listeners and drag: nothing that is pending can reach a later screen.
class KitchenStage : public engine::Node {
public:
    static constexpr std::string_view instanceName = "behaviour";

    std::string type() const override { return "KitchenStage"; }

    /// The stage's entry: presets, blocker, delay, slide-in, `begin`.
    void enter(int level);
    /// The last action is done: runs the stage's row of `Exits.cpp`.
    void finish();

protected:
    /// Runs on arrival, before anything is seen.
    virtual void preset() {}
    /// Runs when the slide-in is over, and arms the first action.
    virtual void begin() = 0;

    int level() const { return level_; }
    Recipe recipe() const { return recipeOf(level_); }

    /// Waits for one press on the root's descendant; with a spot, the hint hand shows it meanwhile.
    void awaitTap(std::string_view path, std::optional<engine::Point> hint, std::function<void()> then);

    /// Slides objects, then goes on with a lambda or a member function of `self`.
    template <class Self, class Function>
    static void slide(const Slide& moves, Self& self, Function then) {
        run(moves, engine::Callback(self, then));
    }

    /// With no milliseconds the step runs at once.
    void after(int milliseconds, std::function<void()> step);

    Drag drag;

private:
    void passOn();
    void blck_funcc();

    int level_ = 0;
};

/// The behaviour of the stage that shows.
template <class T = KitchenStage>
T& currentStage() {
    return root().child<T>(KitchenStage::instanceName);
}

}  // namespace recipes
