/*
 * Answers two fixed questions in place of a native extension and throws for another function, so
 * that an unexpected call shows at once. Arguments are ignored and listeners dropped; an unknown
 * id gets a null context.
 */
#include "desktop/StandInExtension.h"

#include <stdexcept>

namespace desktop {
namespace {

class StandInExtension final : public platform::ExtensionContext {
public:
    std::string call(std::string_view function, std::string_view) override {
        if (function == "isSupported") return "false";
        if (function == "implementation") return "desktop stand-in";
        throw std::runtime_error("The stand-in extension has no function " + std::string(function));
    }

    void listen(StatusListener) override {}
};

}  // namespace

std::unique_ptr<platform::ExtensionContext> createStandInExtension(std::string_view id) {
    return id == "com.halvane.Plugin" ? std::make_unique<StandInExtension>() : nullptr;
}

}  // namespace desktop
