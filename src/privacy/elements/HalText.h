#pragma once

#include "engine/TextField.h"
#include "privacy/elements/HalEf.h"
#include "privacy/language/LinkedText.h"

namespace privacy {

class HalButton;

/// Plain text, whose first link can run commands.
class HalText final : public HalEf {
public:
    HalText();

    void setText(std::string_view text);
    /// Changes what it names of the element's format, and gives that format to the whole text.
    void restyle(const engine::TextFormat& change);
    void setWidth(double width) override { tf.setWidth(width); }
    void setHeight(double height) override { tf.setHeight(height); }
    void dispose() override;

    engine::TextField& tf;

private:
    void listFormat();
    void armLink(const LinkedText::Link& link, std::string_view words);

    engine::TextFormat format_{.font = "_sans", .bold = true};
    std::string text_;
    std::shared_ptr<HalButton> btn;
};

}  // namespace privacy
