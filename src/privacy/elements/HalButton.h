#pragma once

#include "privacy/elements/HalPicture.h"
#include "privacy/elements/HalText.h"

namespace privacy {

/// A picture with a centred label.
class HalButton final : public HalEf {
public:
    static constexpr int DFL_SIZE = 36;

    HalButton();
    void dispose() override;

    HalPicture& bg;
    HalText& txt;

private:
    void setTextSize(int size);

    /// How much taller than its letters the label is.
    int adt = 10;
};

}  // namespace privacy
