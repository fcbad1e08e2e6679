/*
 * Ties the banner strip to a placed area: entering the stage asks for a strip, and leaving it
 * hides the strip. Areas are also recorded under their parent's name for getInstance.
 */
#include "halvane/construct/Halvane.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/Symbol.h"
#include "halvane/HalVane.h"

namespace halvane::construct {
namespace {

using namespace engine;

using AreasByParentName = std::map<std::string, Weak<Halvane>>;

// Lengths are scaled from the design and rounded down, so 25 in a strip at half the design's width
// becomes 12. A square area takes the vertical design.
StripLayout layoutFor(double width, double height) {
    const StripLayout& design = width > height ? horizontalDesign : verticalDesign;
    const auto across = [&](double length) { return std::floor(length * width / design.strip.width); };
    const auto down = [&](double length) { return std::floor(length * height / design.strip.height); };
    const Rect& container = design.container;
    return {design.type,
            {0, 0, width, height},
            {across(container.x), down(container.y), across(container.width), down(container.height)},
            down(design.thumb_size)};
}

}  // namespace

Halvane::Halvane(double width, double height) : halvane_btn(add(zone({0, 0, width, height}).create())) {
    halvane_btn.name = "halvane_btn";
    halvane_btn.visible = false;
    on(events::addedToStage, *this, &Halvane::enterStage);
}

void Halvane::enterStage() {
    off(events::addedToStage, *this);
    on(events::removedFromStage, *this, [this] {
        off(events::removedFromStage, *this);
        HalVane::hide();
    });
    show();
    // A later area under the same parent name takes over the entry.
    instanceOf<AreasByParentName>()[parent()->name] = this;
}

void Halvane::show() {
    // A box 200 wide in an area scaled by 1.5 becomes 300 wide, and the strip itself is not
    // stretched. Calling it again multiplies by 1.
    halvane_btn.setScale(halvane_btn.scaleX() * scaleX(), halvane_btn.scaleY() * scaleY());
    setScale(1);
    HalVane::show(*this, layoutFor(halvane_btn.width(), halvane_btn.height()));
}

Halvane* Halvane::getInstance(const Node& clip) {
    return instanceOf<AreasByParentName>()[clip.name].get();
}

}  // namespace halvane::construct
