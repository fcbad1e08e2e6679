#pragma once

#include "engine/Timeline.h"

namespace stepgame::sevenBowls {

/// The last seven turns: a tap turns a mould up, its bowl is poured in, and out comes a jelly.
void addMoulds(engine::Timeline& t);

}  // namespace stepgame::sevenBowls
