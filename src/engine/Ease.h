#pragma once

namespace engine {

enum class Ease {
    Linear,
    // Quadratic.
    In,
    Out,
    InOut,
    // These overshoot or rebound at the end.
    Back,
    Bounce,
    Elastic,
    /// Stays put, then jumps.
    Step,
};

/// How far the motion has come at a time from 0 to 1.
double eased(Ease ease, double time);

}  // namespace engine
