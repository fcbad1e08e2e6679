/*
 * Builds the looping gestures that show a player what to do, and the node that displays one at a
 * time. Drag, swipe, trace and rub only work out a path, which stroke() turns into a press, a
 * dotted journey and a lift; tap, stir and arrow set their own keys. All pass through asHint(),
 * which makes their nodes ignore the pointer and stay on the hint tier.
 */
#include "props/Hints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Timeline.h"

namespace props {

using namespace engine;

namespace {

constexpr Point lifted{14, 26};
constexpr double pressedScale = 0.9;
constexpr double dotSpacing = 34;

void floatAbove(Node& node) {
    node.ignorePointer();
    node.setTier(Tier::Hint);
}

// Pointer and tier are settings of a node, not of a symbol, so they are applied inside a factory
// each time one is created. The lambda owns the gesture, as the local timeline it came from is
// gone by then.
Symbol asHint(Symbol gesture) {
    return Symbol([gesture = std::move(gesture)] {
        auto node = gesture.create();
        floatAbove(*node);
        return node;
    });
}

void addRipple(Timeline& t, Point at, int frame) {
    t.add(art("props/ui/tap_ring"))
        .frames(frame, frame + 13)
        .at(at)
        .scale(0.3)
        .key(frame + 7, Ease::Out)
        .scale(1.05)
        .key(frame + 13, Ease::Linear)
        .scale(1.3)
        .alpha(0);
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double lengthOf(const std::vector<Point>& path) {
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
    return length;
}

// Uses up the way leg by leg: 120 along (0, 0), (100, 0), (100, 50) leaves 20 for the second leg
// and gives (100, 20). A leg of no length is skipped before the division, and a way beyond the end
// gives the last point. The path must not be empty.
Point along(const std::vector<Point>& path, double way) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double leg = distance(path[i - 1], path[i]);
        if (way < leg) return path[i - 1] + (path[i] - path[i - 1]) * (way / leg);
        way -= leg;
    }
    return path.back();
}

/// The hand comes down on the path's start, leaves dots on its way and lifts off at the end.
Symbol stroke(std::string type, const std::vector<Point>& path, double unitsPerFrame) {
    constexpr int start = 13;
    const double length = lengthOf(path);
    // Very short paths are slowed and very long ones hurried: at 18 units per frame, 540 units
    // take 30 frames, but 90 take 10 instead of 5.
    const int travel = std::clamp(static_cast<int>(length / unitsPerFrame), 10, 60);
    const int end = start + travel;
    Timeline t(std::move(type), end + 16);

    addRipple(t, path.front(), 8);
    addRipple(t, path.back(), end);
    for (double way = dotSpacing; way < length; way += dotSpacing) {
        // A dot appears when the hand has reached it: at 34 of 340 units in 20 frames, that is
        // frame 13 + 2 = 15. All dots fade together after the end.
        const int passed = start + static_cast<int>(std::ceil(travel * way / length));
        t.add(art("props/ui/trail_dot"))
            .from(passed)
            .at(along(path, way))
            .key(end + 6)
            .key(end + 14)
            .alpha(0);
    }

    Placement& hand = t.add(art("props/ui/hand")).at(path.front() + lifted).alpha(0);
    // The fingertip touches down on frame 8, together with the first ripple, and rests until the
    // journey starts.
    hand.key(4).alpha(1).key(8, Ease::In).at(path.front()).scale(pressedScale).key(start);
    // A key on every frame keeps the hand on the path; a single one at the end would cut straight
    // across its bends.
    for (int step = 1; step <= travel; ++step) {
        hand.key(start + step, Ease::Linear).at(along(path, length * step / travel));
    }
    hand.key(end + 4).key(end + 10).at(path.back() + lifted).scale(1).key(end + 15).alpha(0);
    return asHint(t);
}

}  // namespace

Symbol tapHint() {
    Timeline t("TapHint", 28);
    addRipple(t, {}, 10);
    t.add(art("props/ui/hand"))
        .at(lifted)
        .key(10, Ease::In)
        .at(0, 0)
        .scale(pressedScale)
        .key(14)
        .key(26)
        .at(lifted)
        .scale(1);
    return asHint(t);
}

Symbol dragHint(Point from, Point to) {
    constexpr int legs = 12;
    const double rise = std::abs(to.x - from.x) * 0.14;
    std::vector<Point> arc;
    for (int leg = 0; leg <= legs; ++leg) {
        const double share = static_cast<double>(leg) / legs;
        // 4 * share * (1 - share) is 0 at both ends and 1 in the middle, so a drag 300 across
        // rises by 42 there. A purely vertical drag stays straight.
        arc.push_back(from + (to - from) * share - Point{0, 4 * rise * share * (1 - share)});
    }
    return stroke("DragHint", arc, 18);
}

Symbol swipeHint(Point from, Point to) {
    return stroke("SwipeHint", {from, to}, 22);
}

Symbol traceHint(const std::vector<Point>& points) {
    return stroke("TraceHint", points, 12);
}

Symbol stirHint(double radiusX, double radiusY) {
    constexpr int turn = 36;
    const auto onRim = [=](int frame) {
        const double angle = 2 * std::numbers::pi * frame / turn;
        return Point{radiusX * std::cos(angle), radiusY * std::sin(angle)};
    };
    Timeline t("StirHint", turn);
    // Frame 1 shows the rim at 1 - lag and the last frame at turn - lag, one step before it, so
    // the loop closes without a jump. The dots trail the hand by 2 to 14 frames and shrink from
    // 1.06 to 0.52.
    const auto circle = [&](Placement& rider, int lag) {
        rider.at(onRim(1 - lag));
        for (int frame = 2; frame <= turn; ++frame) rider.key(frame, Ease::Linear).at(onRim(frame - lag));
    };
    for (int dot = 1; dot <= 7; ++dot)
        circle(t.add(art("props/ui/trail_dot")).scale(1.15 - 0.09 * dot), 2 * dot);
    circle(t.add(art("props/ui/hand")).scale(pressedScale), 0);
    return asHint(t);
}

Symbol rubHint(double width, double height) {
    constexpr int strokes = 4;
    std::vector<Point> zigzag;
    for (int turn = 0; turn <= strokes; ++turn) {
        // With 180 by 60 the corners are (-90, -30), (90, -15), (-90, 0), (90, 15) and (-90, 30).
        zigzag.push_back({turn % 2 ? width / 2 : -width / 2, height * turn / strokes - height / 2});
    }
    return stroke("RubHint", zigzag, 20);
}

Symbol arrowHint(double degrees) {
    Timeline nudge("Nudge", 24);
    nudge.add(art("props/ui/arrow")).at(-78, 0).key(12).at(-52, 0).key(24).at(-78, 0);
    Timeline t("ArrowHint");
    // Turning the outer timeline turns the nudge's movement along with its picture.
    t.add(nudge).rotate(degrees);
    return asHint(t);
}

Hint::Hint() {
    floatAbove(*this);
    add(tapHint().create());
}

void Hint::show(const Symbol& gesture, Point at) {
    // The old gesture goes first, so there is never a second hand.
    removeChildren();
    add(gesture.create());
    setPosition(at);
    visible = true;
}

}  // namespace props
