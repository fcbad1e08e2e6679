#pragma once

#include "engine/Timeline.h"

namespace halvane::construct {

/// Where the thumbnail goes in `icoCont`.
inline constexpr engine::Rect carouselIconArea = engine::Rect::around({}, 140, 140);

/// The carousel's look, with its origin in the middle of its top edge. Children: `btnLeft`, `btnRight`, the
/// texts `txtMG` and `txt`, `icoCont` with the overlay `osv`, and the animations `bee` and `fx`.
engine::Timeline McHalvaneBanner();

}  // namespace halvane::construct
