#pragma once

#include <functional>

#include "engine/Symbol.h"

namespace recipes {

/// One stroke of the finger through a segment's three dots, in their order. It draws on the root's
/// `drawingPen` and carries the root's pen tip `tmpmc`.
class CutLine : public engine::Tracked {
public:
    /// A hidden segment from one point to another, with the dots `a1` to `a3`. The small `a0` only leads in.
    static engine::Symbol segment(engine::Point first, engine::Point last);
    static engine::Symbol penTip();

    /// Shows the segment and waits, through any number of broken-off strokes, until it is cut.
    void arm(engine::Node& segment, std::function<void()> cut);

private:
    void circleFun(const engine::Event& press);
    void stagemoveFun();
    void stageenterFun();
    void stageupFun();
    void complete();
    void endStroke();
    void hint() const;
    engine::Clip& dot(int number) const;

    engine::Weak<engine::Node> segment_;
    std::function<void()> cut_;
    bool down = false;
    /// The dots count in order, so this also tells which have counted.
    int fcnt1 = 0;
    engine::Point start_;
    engine::Point tipRest_;
};

}  // namespace recipes
