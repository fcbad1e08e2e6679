#pragma once

namespace halvane {

/// Turns a drag, a fling or a held arrow into a speed for each frame, and tells a drag from a tap.
class ScrollGesture {
public:
    static constexpr int BTN_SCROLL_SPD = 36;

    void press(double pointerY);
    /// -1 for the up arrow, 1 for the down arrow.
    void holdArrow(int direction) { arrowSpeed_ = direction * BTN_SCROLL_SPD; }
    void release();

    /// How far the content moves up in this frame.
    double advance(double pointerY);
    /// Whether the press has moved too fast to be a tap.
    bool scrolling() const { return scrolling_; }

private:
    bool pressed_ = false;
    bool wasPressed_ = false;
    bool scrolling_ = false;
    int lastY_ = 0;
    int arrowSpeed_ = 0;
    double speed_ = 0;
    double peak_ = 0;
};

}  // namespace halvane
