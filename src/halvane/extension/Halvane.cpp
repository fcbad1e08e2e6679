#include "halvane/extension/Halvane.h"

#include <stdexcept>

#include "engine/Runtime.h"
#include "halvane/utils/Json.h"

namespace halvane::extension {
namespace {

std::shared_ptr<Halvane>& theWrapper() {
    return engine::instanceOf<std::shared_ptr<Halvane>>();
}

}  // namespace

Halvane::Halvane(std::unique_ptr<platform::ExtensionContext> context) : context_(std::move(context)) {
    context_->listen(engine::onNextFrame<std::string, std::string>(
        static_cast<Dispatcher&>(*this),
        [this](const std::string& code, const std::string& level) { passOn(code, level); }));
}

Halvane& Halvane::service() {
    if (!theWrapper()) {
        const auto& create = engine::outside().createExtensionContext;
        auto context = create ? create(EXT_CONTEXT_ID) : nullptr;
        if (!context) throw std::runtime_error("The native extension context could not be created");
        theWrapper().reset(new Halvane(std::move(context)));
    }
    return *theWrapper();
}

bool Halvane::isSupported() {
    return service().context_->call("isSupported", {}) == "true";
}

void Halvane::dispose() {
    theWrapper().reset();
}

std::string Halvane::callOr(std::string_view fallback, std::string_view function, std::string_view argument) {
    try {
        return context_->call(function, argument);
    } catch (const std::exception&) {
        return std::string(fallback);
    }
}

void Halvane::passOn(const std::string& code, const std::string& level) {
    // A listener may dispose of the wrapper.
    const std::shared_ptr<Halvane> keptAlive = theWrapper();
    if (code == "extension:error") {
        ErrorEvent event{{ErrorEvent::ERROR}, level};
        dispatch(event);
    } else if (code == PackageManagerEvent::PACKAGE_REMOVED) {
        const utils::Json notice = utils::parse(level);
        if (!notice.is_object()) return;
        PackageManagerEvent event{{PackageManagerEvent::PACKAGE_REMOVED}, utils::text(notice, "packageName")};
        dispatch(event);
    }
}

}  // namespace halvane::extension
