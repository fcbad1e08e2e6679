#pragma once

#include <array>

#include "props/Vessel.h"
#include "recipes/Host.h"

namespace recipes {

namespace colours {

inline constexpr engine::Color batter = props::palette::batter;
inline constexpr engine::Color frosting = 0xFFF6E4;
inline constexpr engine::Color pinkFrosting = 0xFFA9C9;
inline constexpr engine::Color chocolate = props::palette::chocolate;
inline constexpr engine::Color sieve = props::palette::blue;

/// By bowl number, from 1 at index 0: recipe A's layers and recipe B's rings.
inline constexpr std::array layers{props::palette::red,   props::palette::orange, props::palette::yellow,
                                   props::palette::green, props::palette::blue,   props::palette::violet};
inline constexpr std::array rings = props::palette::rainbow;

}  // namespace colours

/// Something that one stage leaves standing and the next takes over. Both show this look at this point, so
/// that nothing jumps.
struct HandOver {
    engine::Symbol look;
    engine::Point at;
};

/// "level2" to "level3": the pack, its opened wrapper, and the butter on that.
HandOver wrappedButter();
HandOver butterPaper();
HandOver unwrappedButter();
/// "level4" to "level5" and "level43" to "level44": the board or plate with its shadow, and the pieces on it.
HandOver butterBoard(Recipe recipe);
HandOver cutButter(Recipe recipe);
/// The pieces that `cutButter` is made of, back to front.
std::vector<std::pair<engine::Art, engine::Pose>> butterPieces();
/// "level22" to "level23": the tray with its shadow, and the sheet of chocolate in it.
HandOver chocolateTray();
HandOver chocolateSheet();

/// The same for a bowl, which has `vessel.shadow()` under it.
struct StandingBowl {
    props::Vessel vessel;
    props::Contents contents;
    engine::Point at;

    engine::Symbol look() const { return vessel.holding(contents); }
};

/// "level14" to "level15" and "level51" to "level52".
StandingBowl batterBowl(Recipe recipe);
/// The small bowls that the batter is shared between, stirred to their colours. They count from 1 and stand
/// here from "level15" to "level17" and from "level52" to "level54", whose exit moves them right for
/// "level55".
StandingBowl colouredBatter(Recipe recipe, int bowl);
/// "level58" to "level59".
StandingBowl frostingBowl();
/// "level59" to "level60", where it is `b2` and then `bowl_mc`.
StandingBowl sharedFrosting();
/// What that bowl holds when it comes back in "level61".
props::Contents pinkFrosting();

}  // namespace recipes
