#pragma once

#include <QImage>

#include "engine/Art.h"

namespace engine {

/// Renders a picture onto the image, whose top left pixel is `corner` away from the picture's origin.
/// The scale is in pixels to a unit. Any thread may call this.
void render(const Art& art, double scaleX, double scaleY, QPoint corner, QImage& image);

}  // namespace engine
