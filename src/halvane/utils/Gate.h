#pragma once

#include "engine/Timers.h"

namespace halvane::utils {

/// Lets one request through, and the next only after a pause.
class Gate : public engine::Tracked {
public:
    enum class State { Closed, Open, Answered };
    enum class Reopens { Always, UnlessAnswered };

    Gate(State initial, double pauseMilliseconds, Reopens reopens)
        : state_(initial), pause_(pauseMilliseconds), reopens_(reopens) {}

    /// True when a request may go out now.
    bool pass() {
        if (state_ != State::Open) return false;
        closeForPause();
        return true;
    }

    void closeForPause() {
        state_ = State::Closed;
        engine::delay(pause_, *this, [this] {
            if (reopens_ == Reopens::Always || !answered()) state_ = State::Open;
        });
    }

    bool answered() const { return state_ == State::Answered; }
    void markAnswered() { state_ = State::Answered; }

private:
    State state_;
    double pause_;
    Reopens reopens_;
};

}  // namespace halvane::utils
