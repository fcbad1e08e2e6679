/*
 * Keeps the delays and intervals and fires those that are due, earliest first. `runDue` drops
 * timers whose owner is gone, then works from a list of ids, so callbacks may start or cancel
 * timers meanwhile.
 */
#include "engine/Timers.h"

#include <algorithm>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

Timers& timers() {
    return Runtime::current().timers;
}

TimerId Timers::start(double milliseconds, bool repeats, Callback callback) {
    timers_.emplace(++lastId_, Timer{now() + milliseconds, milliseconds, repeats, std::move(callback)});
    return lastId_;
}

void Timers::runDue() {
    std::erase_if(timers_, [](const auto& entry) { return !entry.second.callback.alive(); });
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& [id, timer] : timers_) {
        if (reached(timer.due)) due.emplace_back(timer.due, id);
    }
    std::ranges::sort(due);

    for (const auto& [time, id] : due) {
        const auto entry = timers_.find(id);
        // An earlier callback of this round may have cancelled it.
        if (entry == timers_.end()) continue;
        const Callback callback = entry->second.callback;
        if (entry->second.repeats) {
            // Counted from the old due time, so lateness does not add up: a 100 ms interval due at
            // 100 and fired at 120 is next due at 200.
            entry->second.due += entry->second.period;
        } else {
            timers_.erase(entry);
        }
        Runtime::current().run(callback);
    }
}

}  // namespace engine
