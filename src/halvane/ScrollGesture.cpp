/*
 * Works from one pointer sample per advance call: while pressed, the speed is the distance since
 * the last call, and afterwards it decays from a remembered peak.
 */
#include "halvane/ScrollGesture.h"

#include <algorithm>
#include <cmath>

namespace halvane {
namespace {

constexpr double friction = 0.9;
constexpr double peakFading = 0.5;
constexpr double fastestTap = 3;

/// A pointer that is held can be reported anywhere, also far outside the window.
int wholeY(double pointerY) {
    return static_cast<int>(std::clamp(pointerY, -1e5, 1e5));
}

}  // namespace

void ScrollGesture::press(double pointerY) {
    if (pressed_) return;
    pressed_ = true;
    lastY_ = wholeY(pointerY);
    peak_ = 0;
}

void ScrollGesture::release() {
    arrowSpeed_ = 0;
    pressed_ = scrolling_ = false;
}

double ScrollGesture::advance(double pointerY) {
    // The decay below still applies, so a held arrow gives 36 * 0.9 = 32.4 each frame.
    if (arrowSpeed_ != 0) speed_ = arrowSpeed_;
    if (pressed_) {
        speed_ = lastY_ - wholeY(pointerY);
        lastY_ = wholeY(pointerY);
        if (std::abs(speed_) > std::abs(peak_)) peak_ = speed_;
        if (std::abs(speed_) > fastestTap) scrolling_ = true;
    } else {
        // A last drag of 20 leaves a faded peak of 10, so the fling runs 10, 9, 8.1 and so on.
        speed_ = wasPressed_ ? peak_ : speed_ * friction;
    }
    wasPressed_ = pressed_;
    peak_ *= peakFading;
    return speed_;
}

}  // namespace halvane
