#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A connection to native code that is shipped beside the game. Destroying it disposes of it.
class ExtensionContext {
public:
    using StatusListener = std::function<void(std::string code, std::string level)>;

    virtual ~ExtensionContext() = default;

    /// Throws when the function is unknown or fails. A yes or no is "true" or "false".
    virtual std::string call(std::string_view function, std::string_view argument) = 0;

    /// The listener is called on this thread.
    virtual void listen(StatusListener listener) = 0;
};

/// Null when no extension has this id.
using CreateExtensionContext = std::function<std::unique_ptr<ExtensionContext>(std::string_view id)>;

}  // namespace platform
