/*
 * Gives the other animations their common tools: curves that turn a frame into a share, helpers
 * that build or shift poses, and trace(), which samples a function of the frame into one key per
 * frame.
 */
#include "props/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace props {

using namespace engine;

double progress(double frame, double first, double last, Ease ease) {
    // Testing the end first also avoids a division by zero: if first equals last, the result jumps
    // from 0 to 1 on that frame.
    if (frame >= last) return 1;
    return frame <= first ? 0 : eased(ease, (frame - first) / (last - first));
}

double hump(double share) {
    return std::sin(share * std::numbers::pi);
}

Pose poseAt(Point point, double scale, double rotation, double alpha) {
    return {point.x, point.y, scale, scale, rotation, alpha};
}

Pose pinned(Pose pose, Point local, Point target) {
    // Finds where the pose puts the local point and moves the whole by what is missing; scale and
    // rotation stay.
    const Point shift = target - pose.matrix().map(local);
    pose.x += shift.x;
    pose.y += shift.y;
    return pose;
}

Symbol posed(Symbol look, const Pose& pose) {
    Timeline t("Posed");
    t.add(std::move(look)).pose(pose);
    return t;
}

Placement& trace(Timeline& t, Symbol symbol, int first, int last, const std::function<Pose(int)>& poseOn) {
    Placement& placement = t.add(std::move(symbol)).frames(first, last).passive().pose(poseOn(first));
    for (int frame = first + 1; frame <= last; ++frame)
        placement.key(frame, Ease::Linear).pose(poseOn(frame));
    return placement;
}

Placement& squash(Placement& placement, double foot, int frames) {
    const int landing = placement.latestKey().frame;
    const Pose rest = placement.latestKey().pose;
    Pose flat = rest;
    flat.scaleX *= 1.1;
    flat.scaleY *= 0.86;
    // Keeps the foot on the counter while the height shrinks: with a foot of 100 and a scale of 1,
    // the origin sinks by 14.
    flat.y += foot * (rest.scaleY - flat.scaleY);
    placement.key(landing + std::max(1, frames / 3), Ease::Out).pose(flat);
    return placement.key(landing + frames, Ease::Back).pose(rest);
}

Symbol steam(double width) {
    constexpr int period = 48;
    constexpr int wisps = 3;
    Timeline t("Steam", period);
    for (int wisp = 0; wisp < wisps; ++wisp) {
        trace(t, art("props/effects/steam"), 1, period, [&](int frame) {
            // The wisps run 16 frames apart. Each starts again from below when its age wraps to 0,
            // where hump() makes it transparent, so the jump isn't seen.
            const double age = (frame + wisp * period / wisps) % period / double{period};
            const Point at{(wisp - 1) * width / wisps + 8 * hump(2 * age), -40 - 70 * age};
            return poseAt(at, 0.6 + 0.4 * age, 0, hump(age));
        });
    }
    return t;
}

}  // namespace props
