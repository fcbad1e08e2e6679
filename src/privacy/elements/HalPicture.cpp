/*
 * Shows artwork chosen by name, fits it to a requested size and tints it. Name and size may arrive
 * in either order: the size is remembered, and `applySize` runs after a change to either.
 */
#include "privacy/elements/HalPicture.h"

#include <cmath>

#include "engine/Picture.h"

namespace privacy {

using namespace engine;

HalArtwork::HalArtwork(const std::string& partName, Lookup lookup)
    : lookup_(lookup), shown_(emplace<Node>()) {
    shown_.name = partName;
    properties.listPart(partName, shown_);
    properties.list("defPic", {}, [this](const Value& to) { setDefPic(to.text()); });
    properties.list("color", {}, [this](const Value& to) { tint(to); });
    properties.listNumber("scale", largestScale, {}, [this](double to) { setScale(to); });
    properties.listSizeOf(shown_);
}

void HalArtwork::setDefPic(std::string_view name) {
    // The old artwork goes first, so an unknown name leaves the element empty.
    shown_.removeChildren();
    if (const auto artwork = lookup_(name)) {
        const Rect box = artwork->box();
        // Moves the box's corner to the origin: a box that starts at (-50, -20) is placed at (50,
        // 20).
        shown_.emplace<Picture>(*artwork).setPosition({-box.x, -box.y});
    }
    applySize();
}

void HalArtwork::setWidth(double width) {
    width_ = width;
    applySize();
}

void HalArtwork::setHeight(double height) {
    height_ = height;
    applySize();
}

void HalArtwork::applySize() {
    const Rect box = shown_.localBox();
    // Without artwork there is nothing to scale, and dividing by an empty box would fail.
    if (box.empty()) return;
    // A side that was never requested keeps its scale. Width 300 on a box 200 wide gives 1.5.
    shown_.setScale(width_ ? *width_ / box.width : shown_.scaleX(),
                    height_ ? *height_ / box.height : shown_.scaleY());
}

void HalArtwork::tint(const Value& color) {
    const std::string text = color.text();
    // Tints the element and not the artwork inside it, so the colour outlasts a change of picture.
    // "#FF8000" is rewritten as "0xFF8000" before it is read.
    GM::setColorHex(*this, asColor(text.starts_with('#') ? "0x" + text.substr(1) : text));
}

void GM::setColorHex(Node& target, Color color) {
    const auto multiplier = [&](int shift) {
        // Turns one colour byte into a factor from 0 to 1 with two decimals: 0xCE is 206, which
        // gives 80.78 percent and so 0.81.
        return std::round((color >> shift & 0xFF) * 100 / 255.0) / 100;
    };
    target.colorTransform.red = multiplier(16);
    target.colorTransform.green = multiplier(8);
    target.colorTransform.blue = multiplier(0);
}

}  // namespace privacy
