#pragma once

#include "engine/Timeline.h"

// The three bowls of cream, and the one that is chosen.

namespace stepgame::colourBowl {

inline constexpr int choiceFrame = 13;
inline constexpr int lastFrame = 165;
inline constexpr engine::Point creamPlace{460, 576};

/// The frames of the turn in which an item's filling is made. Item 7 comes first.
struct Turn {
    int item;

    constexpr int drag() const { return 20 + 19 * (7 - item); }
    constexpr int pick() const { return drag() + 7; }
    constexpr int end() const { return drag() + 18; }
};

/// `bowMC` with its hint until the choice, and the chosen cream from then on.
void addCreams(engine::Timeline& t);

/// After the last turn the cream slides off to the left, and with it this child of the scene.
void leaveAtTheEnd(engine::Placement& placement);

}  // namespace stepgame::colourBowl
