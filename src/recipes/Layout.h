#pragma once

#include "recipes/KitchenStage.h"

namespace recipes {

/// Puts one stage on its frame of the main timeline.
class Layout {
public:
    Layout(engine::Timeline& root, int level) : root_(root), level_(level) {}

    /// An object of this stage only; `.until(frameOf(level))` keeps it, with its state, for later ones.
    engine::Placement& add(std::string name, engine::Symbol symbol) {
        return root_.add(std::move(name), std::move(symbol)).frame(frameOf(level_));
    }

    /// The stage's `KitchenStage`, made anew from copies of the arguments on every visit.
    template <class T, class... Args>
    void behaviour(Args... args) {
        add(std::string(KitchenStage::instanceName), engine::make<T>(args...));
        root_.script(frameOf(level_), [level = level_](engine::Clip&) { currentStage().enter(level); });
    }

private:
    engine::Timeline& root_;
    int level_;
};

/// Where objects wait before they slide in.
inline constexpr double offLeft = -400;
inline constexpr double offRight = 1680;

}  // namespace recipes
