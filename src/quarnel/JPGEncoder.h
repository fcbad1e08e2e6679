/*
 * Holds a JPEG quality and passes it to each bitmap, which does the encoding itself.
 */
#pragma once

#include "engine/Bitmap.h"

namespace quarnel {

class JPGEncoder {
public:
    explicit JPGEncoder(int quality) : quality_(quality) {}

    std::string encode(const engine::Bitmap& picture) const { return picture.toJpeg(quality_); }

private:
    int quality_;
};

}  // namespace quarnel
