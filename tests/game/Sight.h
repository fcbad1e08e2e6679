#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Node.h"

namespace game {

/// A hint hand as it looks on one frame.
struct Hand {
    std::uint64_t serial;
    engine::Point fingertip;
    bool down;
};

/// The dialog, overlay or ad in front of everything; null when the game itself is.
const engine::Node* frontDialog();

/// Calls `visit` for all that shows in front, bottom first.
void lookAround(const std::function<void(const engine::Node&)>& visit);

/// The hands that can be seen, bottom first.
std::vector<Hand> hands();
/// Where a hint arrow points.
std::optional<engine::Point> arrowTarget();

bool listensToPointer(const engine::Node& node);
double distance(engine::Point a, engine::Point b);

}  // namespace game
