#pragma once

#include "engine/Node.h"
#include "halvane/construct/StripLayout.h"

namespace halvane {

/// The publisher's SDK as the game sees it. Its state belongs to the running game, which must provide a
/// `Host` before the start. Until the start nothing is shown, stored or sent.
class HalVane {
public:
    HalVane() = delete;

    // The events of `DISPACHER`. The two clicks are raised before the store page opens.
    static constexpr std::string_view MOREAPPS_CLICKED = "moreAppsClicked";
    static constexpr std::string_view MOREAPPS_DISMISSED = "moreAppsDismissed";
    static constexpr std::string_view BANNER_CLICKED = "bannerClicked";
    /// A debug notice; its text is `testEventText`.
    static constexpr std::string_view EXTERNAL_LOG = "externalLog";

    static engine::Dispatcher& DISPACHER();

    /// Only keeps the values for the start. See `construct::BannerStrip` for the last two.
    static void init(std::string gameKey, int bannerVersion = 2, int bannerAlign = 0);
    /// Starts the SDK, unless it has started or has no key.
    static void initByEvent();

    /// Opens the list of the publisher's games above everything, if there are any to list.
    static void showMoreGamesApp();
    static bool moreGamesEnable();

    /// Removes any banner strip and, 100 ms later, builds one in `host` from the games fetched last time.
    static void show(engine::Node& host, const construct::StripLayout& layout);
    /// Closes the list and removes the strip.
    static void hide();

    static std::string testEventText();
};

}  // namespace halvane
