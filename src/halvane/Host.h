#pragma once

#include <optional>
#include <string>

namespace halvane {

/// What the SDK needs of the game's boot gate.
class Host {
public:
    virtual ~Host() = default;

    /// Whether interest-based ads are allowed.
    virtual bool isIBA() const = 0;
    virtual std::optional<std::string> advertiserId() const = 0;
};

}  // namespace halvane
