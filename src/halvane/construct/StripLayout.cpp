#include "halvane/construct/StripLayout.h"

#include <algorithm>

namespace halvane::construct {
namespace {

using engine::Rect;

constexpr double minimumSpace = 5;
/// The carousel may stand out of a horizontal strip's container.
constexpr double carouselOverhang = 1.15;

}  // namespace

std::vector<Rect> thumbnailPlaces(const StripLayout& layout) {
    const bool horizontal = layout.type == StripType::Horizontal;
    const double length = horizontal ? layout.container.width : layout.container.height;
    const double breadth = horizontal ? layout.container.height : layout.container.width;

    const bool fits = layout.thumb_size != 0 && thumbnailCount * layout.thumb_size <= length;
    const double side =
        std::min(fits ? layout.thumb_size : (length - minimumSpace) / thumbnailCount, breadth);
    const double gap = (length - thumbnailCount * side) / (thumbnailCount + 1);
    const double across = (breadth - side) / 2;

    std::vector<Rect> places;
    for (int index = 0; index < thumbnailCount; ++index) {
        const double along = gap + index * (side + gap);
        places.push_back(horizontal ? Rect{along, across, side, side} : Rect{across, along, side, side});
    }
    return places;
}

engine::Pose carouselPose(const StripLayout& layout, int align, engine::Point former) {
    const bool aligned = align >= -1 && align <= 1;
    const double share = aligned ? (align + 1) / 2.0 : 0;
    if (layout.type == StripType::Vertical) {
        const double scale = layout.container.width / carouselWidth;
        const double y = share * (layout.strip.height - carouselHeight * scale);
        return {layout.strip.width / 2, aligned ? y : former.y, scale, scale};
    }
    const double scale = carouselOverhang * layout.container.height / carouselHeight;
    const double x = carouselWidth * scale / 2 + share * (layout.strip.width - carouselWidth * scale);
    return {aligned ? x : former.x, 0, scale, scale};
}

}  // namespace halvane::construct
