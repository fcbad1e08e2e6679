#pragma once

#include "privacy/elements/HalInput.h"

namespace privacy {

/// The birth-year wheel. It starts between two years, so that no answer is suggested.
class HalScroll final : public HalInput {
public:
    HalScroll();
    void dispose() override;

private:
    enum class Mode { Idle, Drag, Up, Down };

    void offerAge(int age);
    void begin(Mode mode);
    void turn();
    void step(int years);
    void showLines(const std::string& top, const std::string& middle, const std::string& bottom);

    const int currentYear_;
    /// Wide enough for any age that a description offers.
    double yearUser = -1;
    bool yearMoved = false;
    Mode mode_ = Mode::Idle;
    int anchor_ = 0;
    int accumulator_ = 0;
};

}  // namespace privacy
