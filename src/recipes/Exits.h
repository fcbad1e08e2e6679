#pragma once

#include "recipes/Slides.h"

namespace recipes {

/// How the root gets to the next stage once the objects have left.
enum class Passage { Chain, Curtain, LateCurtain, Interstitial, GotoStep1 };

/// What follows a stage's last action. The two decoration stages have none: they end on the end screen.
struct Exit {
    int level;
    /// Milliseconds until the slide-out; 0 is at once.
    int delay;
    Passage passage;
    std::string_view name;
    Slide slideOut;
};

const Exit& exitOf(int level);

}  // namespace recipes
