#pragma once

#include "privacy/elements/IPopupElement.h"
#include "privacy/language/Properties.h"

namespace privacy {

/// The base of every element, and on its own an unseen carrier of commands.
class HalEf : public engine::Node, public IPopupEnterFramable {
public:
    HalEf();

    const std::string& onEf() const final { return onEf_; }
    void dispose() override;

    Properties properties{*this};
    bool clicked = false;
    std::string onPress;

private:
    std::string onEf_;
};

}  // namespace privacy
