#pragma once

#include "engine/Symbol.h"

// The moving pieces of the counted-drops scene. Those without a stated origin are placed at the stage's.

namespace stepgame::chocolate {

inline constexpr int squareCount = 4;

inline constexpr engine::Point scalePlace{620, 590};
inline constexpr engine::Point onScale{620, 432};
inline constexpr engine::Point warmerPlace{210, 590};
inline constexpr engine::Point onWarmer{210, 488};
inline constexpr engine::Point barPlace{1030, 540};
inline constexpr engine::Point trayPlace{680, 540};

engine::Art picture(const std::string& name);

engine::Symbol square();
/// Where the square lies in the bar, for a spread of 0, and when the bar is broken, for 1.
engine::Point squarePlace(int index, double spread);
/// About its middle.
engine::Symbol bar();
engine::Symbol wrapperTearing();

/// The glass bowl with this many squares in it, about its middle.
engine::Symbol bowl(int squares);
/// From frame 2 it dips under a new square; its child `bowl` shows one square fewer than its frame.
engine::Symbol weighedBowl();
/// Its child `aa` shows the count as its frame, and nought on frame 10.
engine::Symbol counter();

/// The bowl hops from the scale to the warmer, which is its origin, and the squares melt.
engine::Symbol melting();
engine::Symbol pouringOntoTray(int frames);
engine::Symbol paletteKnife();
engine::Symbol smoothing();

}  // namespace stepgame::chocolate
