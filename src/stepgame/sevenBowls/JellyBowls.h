#pragma once

#include "engine/Timeline.h"
#include "props/Vessel.h"

// The seven bowls get a colour each, and then a ladle of the jelly.

namespace stepgame::sevenBowls {

/// The frames of `bow_1` to `bow_7`.
enum BowlFrame { idle = 1, busy, done };

props::Vessel jellyBowl();
props::Contents liquidJelly(int item);
/// Where the full bowl waits for its mould.
engine::Point inFrontRow(int item);

/// Until they stand in the front row.
void addJellyBowls(engine::Timeline& t);

}  // namespace stepgame::sevenBowls
