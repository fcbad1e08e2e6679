#pragma once

#include "props/Hints.h"

namespace stepgame {

/// A hand that may be told on every frame what to show: its gesture starts anew only when that changes.
class SteadyHint : public engine::Node {
public:
    SteadyHint();

    void tap(engine::Point at) { drag(at, at); }
    void drag(engine::Point from, engine::Point to);
    void hide();

private:
    props::Hint& hand_;
    std::optional<std::pair<engine::Point, engine::Point>> shown_;
};

}  // namespace stepgame
