#pragma once

#include "engine/Symbol.h"
#include "props/Hints.h"

namespace recipes {

/// A hint hand of the recipes, placed with `make<HintHand>()`. It starts hidden, lets the pointer through and
/// stays above every stage object. It appears at a spot and comes down from there on the thing it means.
class HintHand final : public engine::Node {
public:
    HintHand();

    std::string type() const override { return "HintHand"; }

    void tap(engine::Point spot, const engine::Node& thing);
    void carry(engine::Point spot, const engine::Node& thing, const engine::Node& target);
    /// Any gesture of `props/Hints.h`, with its origin on the point `on` of the stage.
    void show(engine::Point spot, const engine::Symbol& gesture, engine::Point on);
    void hide() { visible = false; }

private:
    props::Hint& finger_;
};

/// `hand_mc`, which every stage has.
HintHand& hand();

/// The spot `lift` above the origin of the root's descendant.
engine::Point above(std::string_view path, double lift);

}  // namespace recipes
