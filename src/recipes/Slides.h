#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace recipes {

/// The root's descendants in a list such as "bowl_mc item4-5", where "item4-5" is `item4` and `item5`.
std::vector<engine::Node*> objectsNamed(std::string_view names);

void setVisible(std::string_view names, bool visible);

/// Objects that glide to the same x, or to the same point.
struct Move {
    std::string names;
    double x = 0;
    std::optional<double> y;
    /// Where it differs from the time of the whole slide.
    std::optional<double> seconds;
};

struct Slide {
    double seconds = 0;
    std::vector<Move> moves;
};

/// Starts all moves together. `then` runs when the last one listed arrives, and at once if there is none.
void run(const Slide& slide, const engine::Callback& then);

}  // namespace recipes
