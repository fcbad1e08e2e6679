#include "privacy/elements/HalPopup.h"

#include "engine/Runtime.h"
#include "privacy/elements/HalAgeKeypad.h"
#include "privacy/elements/HalButton.h"
#include "privacy/elements/HalParentsTask.h"
#include "privacy/elements/HalScroll.h"
#include "privacy/language/Interpreter.h"

namespace privacy {
namespace {

template <class Kind>
std::shared_ptr<HalEf> create() {
    return std::make_shared<Kind>();
}

constexpr std::pair<std::string_view, std::shared_ptr<HalEf> (*)()> kinds[] = {
    {"ctrl", create<HalEf>},
    {"pic", create<HalPicture>},
    {"vec", create<HalVector>},
    {"txt", create<HalText>},
    {"btn", create<HalButton>},
    {"scroll", create<HalScroll>},
    {"prtask", create<HalParentsTask>},
    {"agebtns9", create<HalAge9Btn>},
    {"agebtns20", create<HalAge20Btn>},
};

std::shared_ptr<HalEf> createKindOf(std::string_view name) {
    for (const auto& [prefix, create] : kinds) {
        if (name.substr(0, name.find('_')) == prefix) return create();
    }
    return nullptr;
}

}  // namespace

void HalPopup::build(std::string body) {
    dispose();
    for (const Named& element : parseObj(body)) {
        if (children().size() == maxElements) throw Runaway();
        if (!makeElement(element)) return;
    }
}

bool HalPopup::makeElement(const Named& description) {
    const std::shared_ptr<HalEf> element = createKindOf(description.name);
    if (!element) return true;
    element->name = description.name;
    add(element);
    elements_[element->name] = element;
    for (const auto& [path, value] : parsePrm(description.body)) {
        if (!element->properties.setNestedObj(path, std::string(value))) {
            engine::log("\t!!!\t[CtrlEU]:no parameter in element '" + element->name + "'->" +
                        std::string(path));
        }
        if (!element->parent()) return false;
    }
    return true;
}

void HalPopup::dispose() {
    for (const auto& element : children()) static_cast<HalEf&>(*element).dispose();
    elements_.clear();
    removeChildren();
}

std::vector<std::shared_ptr<HalEf>> HalPopup::elements() const {
    std::vector<std::shared_ptr<HalEf>> named;
    for (const auto& entry : elements_) named.push_back(entry.second);
    return named;
}

Properties* HalPopup::propertiesOf(std::string_view element) {
    if (element == "this") return &properties;
    const auto found = elements_.find(element);
    return found == elements_.end() ? nullptr : &found->second->properties;
}

}  // namespace privacy
