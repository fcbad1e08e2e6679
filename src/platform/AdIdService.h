/*
 * Lets a caller ask for the advertising identifier and receive it through a callback.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct AdIdentity {
    // Empty when the answer carries no identifier.
    std::optional<std::string> id;
    bool trackingLimited = false;
};

/// The device's advertising identifier.
class AdIdService {
public:
    virtual ~AdIdService() = default;

    virtual void request(std::function<void(AdIdentity)> done) = 0;
};

}  // namespace platform
