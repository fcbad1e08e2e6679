#pragma once

#include "engine/Events.h"
#include "platform/NativeExtension.h"

namespace halvane::extension {

struct PackageManagerEvent : engine::Event {
    static constexpr std::string_view PACKAGE_REMOVED = "packagemanager:packageremoved";

    std::string packageName;
};

struct ErrorEvent : engine::Event {
    static constexpr std::string_view ERROR = "error";

    std::string text;
};

/// The one wrapper of the publisher's native extension. Its listeners get the events above.
class Halvane final : private engine::Dispatcher {
public:
    static constexpr std::string_view EXT_CONTEXT_ID = "com.halvane.Plugin";
    static constexpr std::string_view VERSION = "1.0.119";
    static constexpr std::string_view VERSION_DEFAULT = "0";
    static constexpr std::string_view IMPLEMENTATION_DEFAULT = "unknown";
    static constexpr std::string_view VENDOR = "vendor";

    // These make the wrapper at first use, and throw when there is no such extension.
    static Halvane& service();
    static void init() { service(); }
    static bool isSupported();

    std::string_view version() const { return VERSION; }
    std::string nativeVersion() { return callOr(VERSION_DEFAULT, "version"); }
    std::string implementation() { return callOr(IMPLEMENTATION_DEFAULT, "implementation"); }
    /// Throws when the extension has none.
    std::string uniqueId(std::string_view type = VENDOR) { return context_->call("deviceUniqueId", type); }

    template <class Owner, class Function>
    void addEventListener(std::string_view type, Owner& owner, Function function) {
        if (type == PackageManagerEvent::PACKAGE_REMOVED) callOr({}, "addEventListener", type);
        on(type, owner, function);
    }

    /// Ends the wrapper; the next use makes a new one.
    void dispose();

private:
    explicit Halvane(std::unique_ptr<platform::ExtensionContext> context);

    std::string callOr(std::string_view fallback, std::string_view function, std::string_view argument = {});
    void passOn(const std::string& code, const std::string& level);

    std::unique_ptr<platform::ExtensionContext> context_;
};

}  // namespace halvane::extension
