#pragma once

#include "props/Bowl.h"

namespace recipes {

/// Something that is carried to the bowl: how it looks, and what it does there.
struct Ware {
    static constexpr int fullFrame = 1;
    static constexpr int emptiedFrame = 2;
    static constexpr int heldFrame = 3;

    using Action = std::function<void(props::Bowl&, const props::Move&, const props::Contents& after)>;

    engine::Symbol full, emptied;
    /// Already under its foot.
    engine::Symbol shadow;
    Action action;
    props::Held held = {};
    /// Set if it comes with its lid on.
    std::optional<props::Ingredient> lidded = {};

    /// As a stage's `item<n>`. With a loose cap, that shows the opening and the lid just goes.
    engine::Symbol item(bool looseCap) const;
    /// Rests on the pack, then hops to its origin; the pack stands at `pack`.
    engine::Symbol cap(engine::Point pack) const;
};

namespace wares {

Ware open(const props::Ingredient& ingredient, const props::Held& held = {});
Ware closed(const props::Ingredient& ingredient);
/// A bowl from an earlier stage, tipped into the next.
Ware bowlOf(const props::Vessel& vessel, const props::Contents& contents, props::Flow flow);
/// The same, but it falls into its place when the stage begins, and lands on its `foot`.
Ware droppingIn(Ware ware, double foot);
Ware spoon();
/// It stands on its heel, and its beaters point at the bowl from that side.
Ware mixer(props::Side side, engine::Color dye);
Ware egg();
/// Loose pieces that drop straight in. They cast no shadow, which would stay behind when they are gone.
Ware pieces(engine::Symbol look);

}  // namespace wares

}  // namespace recipes
