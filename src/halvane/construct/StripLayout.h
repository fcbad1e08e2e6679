#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace halvane::construct {

enum class StripType { Horizontal, Vertical };

struct StripLayout {
    StripType type = StripType::Horizontal;
    /// In the host.
    engine::Rect strip;
    /// Where the games go, in the strip.
    engine::Rect container;
    /// The side of each of three thumbnails; 0 for as large as fits.
    double thumb_size = 0;
};

inline constexpr StripLayout horizontalDesign{
    StripType::Horizontal, {0, 0, 800, 270}, {64, 12, 724, 248}, 235};
inline constexpr StripLayout verticalDesign{StripType::Vertical, {0, 0, 270, 800}, {12, 64, 248, 724}, 235};

inline constexpr int thumbnailCount = 3;
inline constexpr double carouselWidth = 290;
inline constexpr double carouselHeight = 240;

/// The three squares in the container, with equal gaps between them and at both ends.
std::vector<engine::Rect> thumbnailPlaces(const StripLayout& layout);

/// Where the carousel goes in the strip: at its start (-1), middle (0) or end (1). With any other alignment
/// it keeps its place along the strip.
engine::Pose carouselPose(const StripLayout& layout, int align, engine::Point former);

}  // namespace halvane::construct
