#pragma once

#include <chrono>
#include <iosfwd>

#include "headless/HeadlessGame.h"

namespace bench {

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

/// Plays a script at 1920 x 1080 and times each frame with the input before it, its painting, and the copy of
/// what changed into a second buffer, which is what the window does.
class Replay {
public:
    Replay();

    /// False when the script has no further round.
    bool playRound(std::istream& script);

    /// The time of the slowest change to each of the languages, with its repainting.
    double changeLanguages();
    /// The median time of copying the whole frame buffer.
    double copyFrameBuffer();
    /// How many pixels are repainted when nothing has changed.
    long pixelsPaintedAtRest();

    std::vector<float> frameTimes;
    std::string slowestScreen;

private:
    void frame();
    /// Returns how many pixels were repainted.
    long present();

    headless::HeadlessGame game_;
    engine::Screen screen_;
    std::vector<std::uint32_t> window_;
    double inputTime_ = 0;
    double slowest_ = 0;
};

double percentile(std::vector<float> values, double share);

}  // namespace bench
