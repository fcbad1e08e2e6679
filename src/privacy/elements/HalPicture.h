#pragma once

#include "privacy/elements/HalEf.h"
#include "privacy/elements/HalPicBase.h"

namespace privacy {

/// Shows one named piece of artwork, with its top left corner at the origin.
class HalArtwork : public HalEf {
public:
    void setDefPic(std::string_view name);
    /// These are remembered for artwork that is named later.
    void setWidth(double width) final;
    void setHeight(double height) final;
    /// Multiplies the colours by "#RRGGBB" or a number.
    void tint(const Value& color);

protected:
    using Lookup = std::optional<engine::Art> (*)(std::string_view);

    HalArtwork(const std::string& partName, Lookup lookup);

private:
    void applySize();

    Lookup lookup_;
    Node& shown_;
    std::optional<double> width_;
    std::optional<double> height_;
};

class HalPicture final : public HalArtwork {
public:
    HalPicture() : HalArtwork("bmp", HalPicBase::getPic) {}
};

class HalVector final : public HalArtwork {
public:
    HalVector() : HalArtwork("mc", HalPicBase::getVec) {}
};

namespace GM {

void setColorHex(engine::Node& target, engine::Color color);

}  // namespace GM

}  // namespace privacy
