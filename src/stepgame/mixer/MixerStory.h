#pragma once

#include "engine/Timeline.h"
#include "props/Vessel.h"

// The chapters of the mixer scene.

namespace stepgame::mixer {

inline constexpr int switchOffFrame = 105;
inline constexpr int bowlDragFrame = 106;
inline constexpr int jellyFrame = 141;
inline constexpr int lastFrame = 201;
/// Of the mixer's bowl.
inline constexpr engine::Point mixerPlace{290, 550};

props::Vessel bowl();
props::Contents finishedCream();

/// The mixer, and all that goes into its bowl until it is switched off.
void addWhipping(engine::Timeline& t);
/// The tower comes in, and shows what the next two chapters do to it.
void addTower(engine::Timeline& t);
/// The cream is poured over it and spread.
void addCoating(engine::Timeline& t);
/// Jellies, banana slices, rosettes and the chocolate figure.
void addGarnishing(engine::Timeline& t);

}  // namespace stepgame::mixer
