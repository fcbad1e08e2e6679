#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct HttpRequest {
    std::string url;
    /// An encoded form. With one the request is a POST, without it a GET.
    std::optional<std::string> form;
};

/// The body of a 2xx reply, or nothing when the request failed in any way.
using HttpReply = std::optional<std::string>;

class Http {
public:
    virtual ~Http() = default;

    /// Calls `done` exactly once, on this thread. An address that is not http or https fails.
    virtual void send(const HttpRequest& request, std::function<void(HttpReply)> done) = 0;
};

}  // namespace platform
