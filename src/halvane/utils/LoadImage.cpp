#include "halvane/utils/LoadImage.h"

#include "engine/Runtime.h"
#include "halvane/utils/Path.h"

namespace halvane::utils {

using namespace engine;

void loadImage(const std::string& address, Handler<const Bitmap&> arrived) {
    // The cache can hold addresses from another game, also in a build that is to stay off the network.
    if (outside().settings.publisherUrl.empty() || !isWebAddress(address)) return;
    fetch({address}, Runtime::current(), [address, arrived](const platform::HttpReply& reply) {
        if (!arrived.alive()) return;
        if (const auto picture = Bitmap::decode(reply.value_or(""))) return arrived(*picture);
        log("Error: no picture at " + address);
    });
}

void showStretched(BitmapView& view, const std::optional<Bitmap>& picture, const Rect& area) {
    view.setBitmap(picture);
    if (picture)
        view.setPose({area.x, area.y, area.width / picture->width(), area.height / picture->height()});
}

}  // namespace halvane::utils
