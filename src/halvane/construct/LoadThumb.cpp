#include "halvane/construct/LoadThumb.h"

#include "halvane/utils/LoadImage.h"
#include "halvane/utils/Path.h"

namespace halvane::construct {

LoadThumb::LoadThumb(const std::string& uploadId, engine::Callback arrived)
    : view_(emplace<engine::BitmapView>()) {
    if (uploadId.empty()) return;
    const auto take = [this, arrived](const engine::Bitmap& picture) {
        utils::showStretched(view_, picture, area_);
        arrived();
    };
    utils::loadImage(utils::Path::icon(uploadId), {*this, take});
}

void LoadThumb::fill(const engine::Rect& area) {
    area_ = area;
    utils::showStretched(view_, view_.bitmap(), area_);
}

}  // namespace halvane::construct
