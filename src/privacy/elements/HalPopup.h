#pragma once

#include "privacy/elements/HalEf.h"
#include "privacy/language/Readers.h"

namespace privacy {

/// The container whose children are the elements of the open popup.
class HalPopup final : public engine::Node, public IPopupElement {
public:
    static constexpr std::size_t maxElements = 200;

    HalPopup() { name = "curPopUp"; }

    /// Replaces the elements by those of a popup's body. Throws `Runaway` when they are too many.
    void build(std::string body);
    void dispose() override;

    /// Of several with one name, only the latest.
    std::vector<std::shared_ptr<HalEf>> elements() const;
    /// Of the named element, or for "this" of the container; null for any other name.
    Properties* propertiesOf(std::string_view element);

    Properties properties{*this};

private:
    /// False when one of the element's commands has done away with the popup.
    bool makeElement(const Named& description);

    std::map<std::string, std::shared_ptr<HalEf>, std::less<>> elements_;
};

}  // namespace privacy
