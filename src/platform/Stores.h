#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Small named tables of texts that outlive the process. A damaged store reads as empty.
class Stores {
public:
    virtual ~Stores() = default;

    virtual std::optional<std::string> get(std::string_view store, std::string_view key) = 0;

    /// Reaches the disk at once. If the disk refuses, the value still holds for this run.
    virtual void set(std::string_view store, std::string_view key, std::string_view value) = 0;
};

}  // namespace platform
