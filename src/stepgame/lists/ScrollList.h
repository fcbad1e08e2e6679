#pragma once

#include <array>

#include "stepgame/lists/ItemCursor.h"

namespace stepgame {

/// A column of the seven items, `conter.a1` to `conter.a7`, of which three show at a time. Presses on them
/// bubble up to the list.
class ScrollList final : public engine::Clip {
public:
    /// The content's y with the items 1 to 3, 4 to 6 and 5 to 7 in sight.
    using Stops = std::array<double, 3>;

    ScrollList(const Stops& stops, const ItemLook& look);

    /// The item if it is in sight, or else the button that scrolls towards it.
    engine::Node& wayTo(int item) const;

private:
    void onClick(engine::Event& event);
    void updata();

    Stops xarr;
    std::size_t curID = 2;
};

/// Places `List` along the left edge of the stage (up to x 210), at one size whatever its stops.
engine::Placement& addScrollList(engine::Timeline& scene, const ScrollList::Stops& stops,
                                 const ItemLook& look);

/// A hand for a child of the scene at its origin. It taps the scroll button that leads to the wanted item, or
/// carries that to the target.
engine::Symbol listHint(int wanted, engine::Point target);

}  // namespace stepgame
