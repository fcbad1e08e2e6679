#pragma once

#include <map>

#include "engine/Tracked.h"

namespace engine {

inline constexpr int frameRate = 30;

/// Never 0, so 0 can stand for none.
using TimerId = long;

/// Delays and intervals on the game's clock. Each fires on the first later frame at which it is due.
class Timers {
public:
    TimerId start(double milliseconds, bool repeats, Callback callback);
    void cancel(TimerId id) { timers_.erase(id); }
    void runDue();

private:
    struct Timer {
        double due;
        double period;
        bool repeats;
        Callback callback;
    };

    std::map<TimerId, Timer> timers_;
    TimerId lastId_ = 0;
};

Timers& timers();

template <class Owner, class Function>
TimerId delay(double milliseconds, Owner& owner, Function function) {
    return timers().start(milliseconds, false, Callback(owner, function));
}

template <class Owner, class Function>
TimerId interval(double milliseconds, Owner& owner, Function function) {
    return timers().start(milliseconds, true, Callback(owner, function));
}

inline void cancel(TimerId id) {
    timers().cancel(id);
}

}  // namespace engine
