#pragma once

#include <stdexcept>

#include "engine/Node.h"

namespace recipes {

/// Whether two objects overlap by what they draw, and not merely by their boxes. `accuracy` is pixels to a
/// stage unit.
struct HitTest {
    struct InvalidAccuracy : std::invalid_argument {
        static constexpr int code = 5001;
        InvalidAccuracy() : invalid_argument("ArgumentError: Error #5001: Invalid value for accuracy") {}
    };

    static bool complexHitTestObject(const engine::Node& target1, const engine::Node& target2,
                                     double accuracy = 1);
    /// The box around all that both draw; it has no width when there is nothing.
    static engine::Rect complexIntersectionRectangle(const engine::Node& target1, const engine::Node& target2,
                                                     double accuracy = 1);
    /// What their boxes share; empty when either is off the stage.
    static engine::Rect intersectionRectangle(const engine::Node& target1, const engine::Node& target2);
    /// From the target's coordinates to the pixels of a bitmap that covers the rectangle.
    static engine::Matrix getDrawMatrix(const engine::Node& target, const engine::Rect& hitRectangle,
                                        double accuracy);
};

}  // namespace recipes
