#pragma once

#include "engine/Symbol.h"

namespace stepgame {

/// A shape of equal points or petals round the origin, the first of them straight up.
struct ChocolateShape {
    /// Its pictures are stepgame/cutting/<name>, _rough, _offcut and _line.
    std::string name;
    /// Two for each point.
    int lines;
    /// The first line, from the notch on the left up to the top.
    std::vector<engine::Point> edge;
    int segments;

    engine::Art picture(const std::string& ending, const engine::Dye& chocolate) const;
};

/// By `selectBowIndex`: 1 flower, 2 sun, 3 star.
const ChocolateShape& chocolateShape(int pattern);
/// By `selectSQIndex`: 1 white, 2 dark.
engine::Dye chocolateDye(int chocolate);

inline constexpr int pearlCount = 14;
inline constexpr double pearlRingRadius = 114;

/// A point of the ring of sugar pearls, clockwise from the top, for a share from 0 to 1.
engine::Point onPearlRing(double share);
engine::Art pearl(int index);

/// Cut out, polished and given its pearls and its face; about 540 across.
engine::Symbol chocolateFigure(int chocolate, int pattern);
/// The one that the child has made.
engine::Symbol chosenChocolateFigure();

}  // namespace stepgame
