#include "shell/Consent.h"

#include "privacy/PrivacyPolicy.h"

namespace shell {

using privacy::PrivacyPolicy;

void Consent::init(const Setup& setup) {
    PrivacyPolicy& facade = PrivacyPolicy::INS();
    facade.severStringLoaded = setup.severStringLoaded;
    facade.allFormsClosedFun = setup.allFormsClosedFun;
    facade.popupSize = setup.popupSize;
    facade.init(setup.root, setup.stageWidth, setup.stageHeight);
    facade.show_EUbar = false;
}

std::optional<int> Consent::number(const std::string& name) {
    const privacy::Value value = PrivacyPolicy::INS().getGlobalValue(name);
    return value.null() ? std::nullopt : std::optional(value.integer());
}

std::optional<std::string> Consent::text(const std::string& name) {
    const privacy::Value value = PrivacyPolicy::INS().getGlobalValue(name);
    return value.null() ? std::nullopt : std::optional(value.text());
}

void Consent::setNumber(const std::string& name, int value) {
    PrivacyPolicy::INS().setGlobalValue(name, value);
}

void Consent::makeCallbackToServer() {
    PrivacyPolicy::INS().makeCallbackToServer();
}

}  // namespace shell
