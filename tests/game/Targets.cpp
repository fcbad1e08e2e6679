#include "Targets.h"

#include <cmath>

#include <gtest/gtest.h>

namespace game {

using namespace engine;

namespace {

constexpr double fingerSize = 96;

/// What answers a press there: the nearest object that listens or looks as if it did.
const Node& thingAt(Point point) {
    const Node* node = &stage().targetAt(point);
    while (node->parent() && !node->handCursor && !listensToPointer(*node)) node = node->parent();
    return *node;
}

/// How much of the thing a press reaches near the point.
double openArea(const Node& thing, Point near) {
    constexpr double step = 12;
    const Rect window = Rect::around(near, 2.5 * fingerSize, 2.5 * fingerSize)
                            .intersected(thing.stageBox())
                            .intersected(stageRect);
    double area = 0;
    for (double y = window.y + step / 2; y < window.bottom(); y += step) {
        for (double x = window.x + step / 2; x < window.right() && area < fingerSize * fingerSize;
             x += step) {
            if (&thingAt({x, y}) == &thing) area += step * step;
        }
    }
    return area;
}

}  // namespace

void expectEasyToHit(const Gesture& gesture) {
    const Node& thing = thingAt(gesture.front());
    SCOPED_TRACE(describe(gesture) + " is on " + stage().targetAt(gesture.front()).path());
    if (&thing == &stage()) {
        // Strokes and the setting down of what is carried are heard by the whole stage.
        EXPECT_TRUE(!isTap(gesture) || stage().carried()) << "nothing there takes a press";
        return;
    }
    const Rect box = thing.stageBox().intersected(stageRect);
    EXPECT_GE(std::round(std::min(box.width, box.height)), fingerSize);
    // As much as a round button of that size has.
    EXPECT_GE(openArea(thing, gesture.front()), 0.75 * fingerSize * fingerSize);
}

}  // namespace game
