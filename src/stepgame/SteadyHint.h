#pragma once

#include <tuple>

#include "props/Hints.h"

namespace stepgame {

/// A hand that may be told on every frame what to show: its gesture starts anew only when that changes.
class SteadyHint : public engine::Node {
public:
    SteadyHint();

    void tap(engine::Point at);
    void drag(engine::Point from, engine::Point to);
    /// An arrow down to where the carried thing belongs.
    void arrow(engine::Point at);
    void hide();

private:
    enum class Gesture { None, Tap, Drag, Arrow };

    /// Whether this is news.
    bool change(Gesture gesture, engine::Point from, engine::Point to = {});

    props::Hint& hand_;
    std::tuple<Gesture, engine::Point, engine::Point> shown_;
};

}  // namespace stepgame
