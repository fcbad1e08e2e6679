#pragma once

#include "recipes/Slides.h"

namespace recipes {

enum class Blocker { Lowered, Raised, Untouched };

/// What happens when the root arrives on a stage.
struct Entry {
    int level;
    /// The preset of `nxt`; 0 leaves it alone.
    int nxt;
    Blocker blocker;
    /// Milliseconds until the slide-in; 0 is at once.
    int delay;
    std::string_view name;
    Slide slideIn;
};

const Entry& entryOf(int level);

}  // namespace recipes
