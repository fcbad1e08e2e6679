#pragma once

#include "engine/Symbol.h"

namespace recipes {

/// Hides the finished stage's objects and goes to the next stage. Does nothing where there is no link.
void nxt_level_fun();
/// The only way on from "level10", which leaves its objects standing for "level11" to clear away.
void gotoStep1();

/// Starts a pass of the curtain, which changes the stage while the screen is covered.
void black_scrn();
engine::Symbol stageCurtain();

}  // namespace recipes
