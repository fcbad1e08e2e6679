#pragma once

#include "engine/Bitmap.h"

namespace halvane::construct {

/// One of the service's uploaded pictures, stretched over an area once it has arrived, and empty until then.
class LoadThumb : public engine::Node {
public:
    /// Starts loading at once.
    explicit LoadThumb(const std::string& uploadId, engine::Callback arrived = {});

    void fill(const engine::Rect& area);

private:
    engine::BitmapView& view_;
    engine::Rect area_;
};

}  // namespace halvane::construct
