/*
 * Makes a banner picture lead to its store page, announcing and reporting the click before the
 * page is opened.
 */
#include "halvane/construct/Frame1.h"

#include "engine/Runtime.h"
#include "halvane/HalVane.h"
#include "halvane/utils/Path.h"

namespace halvane::construct {

// The base is initialised first, so the icon is read before game is moved away.
Frame1::Frame1(BannerGame game, Identity identity, engine::Callback iconLoaded)
    : LoadThumb(game.icon, std::move(iconLoaded)), game_(std::move(game)), identity_(std::move(identity)) {
    handCursor = true;
    childrenTakePointer = false;
    if (utils::isStoreLink(game_.market_url)) on(engine::events::release, *this, &Frame1::openStorePage);
}

void Frame1::openStorePage() {
    HalVane::DISPACHER().dispatch(HalVane::BANNER_CLICKED);
    Service::reportBannerClick(game_.campaign, identity_);
    engine::outside().system.openUrl(game_.market_url);
}

}  // namespace halvane::construct
