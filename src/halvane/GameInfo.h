#pragma once

#include "engine/Bitmap.h"
#include "halvane/Campaign.h"

namespace halvane {

/// One entry of the more-games list.
struct GameInfo {
    Campaign campaign;
    std::string title;
    std::string icon_url;
    std::string icon_last_update;
    std::string market_url;
    /// Not 0 for a game that is marked as new.
    int featured = 0;
    /// Only kept; the order is the service's.
    int priority = 0;

    bool icon_loaded = false;
    std::optional<engine::Bitmap> icon_bmp;
    int icon_load_try = 0;
    /// Frames until the next try.
    int icon_load_timer = 0;
};

}  // namespace halvane
