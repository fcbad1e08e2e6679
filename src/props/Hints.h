#pragma once

#include "engine/Symbol.h"

namespace props {

// Looping hints. The origin is the fingertip; they let the pointer through and stay above their siblings.

engine::Symbol tapHint();
/// Takes hold at `from`, carries along a dotted arc and lets go at `to`.
engine::Symbol dragHint(engine::Point from, engine::Point to);
/// A quick straight stroke.
engine::Symbol swipeHint(engine::Point from, engine::Point to);
/// Follows the points at an even pace, as along a line to be cut.
engine::Symbol traceHint(const std::vector<engine::Point>& points);
/// Circles the origin.
engine::Symbol stirHint(double radiusX = 90, double radiusY = 40);
/// Zigzags down an area that is centred on the origin.
engine::Symbol rubHint(double width = 180, double height = 60);
/// An arrow that nudges towards the origin. At 0 degrees it points right, at 90 down.
engine::Symbol arrowHint(double degrees = 90);

/// One hand for a whole scene, placed with `make<Hint>()`. It taps until told otherwise. Points are in its
/// parent's coordinates; each call makes it visible and starts the gesture from its beginning.
class Hint final : public engine::Node {
public:
    Hint();

    std::string type() const override { return "Hint"; }

    void tap(engine::Point at) { show(tapHint(), at); }
    void drag(engine::Point from, engine::Point to) { show(dragHint({}, to - from), from); }
    void show(const engine::Symbol& gesture, engine::Point at);
    void hide() { visible = false; }
};

}  // namespace props
