#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class SaveResult { Saved, Cancelled, Failed };

/// What the game asks of the system around it.
class System {
public:
    virtual ~System() = default;

    /// The calendar. Play itself runs on the game's own clock.
    virtual std::chrono::system_clock::time_point today() = 0;

    virtual void openUrl(const std::string& url) = 0;

    /// Asks where to save the bytes, writes them whole or not at all, and calls `done` on this thread.
    virtual void saveFile(const std::string& suggestedName, std::string bytes,
                          std::function<void(SaveResult)> done) = 0;

    virtual void log(std::string_view line) = 0;
    virtual void quit() = 0;
};

}  // namespace platform
