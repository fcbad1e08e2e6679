#pragma once

#include "engine/Timeline.h"

// The small symbols that every scene is built with.
namespace stepgame {

struct Extent {
    double width = 340;
    double height = 280;
};

/// The look's box, widened about its middle to at least this size.
engine::Rect pressBox(const engine::Symbol& look, Extent least);

/// The look with a margin for fingers: at rest on frame 1, ready on frame 2.
engine::Symbol item(const engine::Symbol& look, Extent area = {130, 130});
/// Lies under the look's foot when both are placed at one point.
engine::Symbol shadowOf(const engine::Symbol& look);
engine::Symbol withShadow(const engine::Symbol& look);

/// A clip that stands still on this frame.
engine::Symbol startingOn(int frame, engine::Symbol clip);

/// A clip that plays by itself and rests on its last frame: for motion that goes on while the scene waits.
engine::Symbol playedOnce(engine::Timeline t);

}  // namespace stepgame
