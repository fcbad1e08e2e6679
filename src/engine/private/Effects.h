#pragma once

#include <QImage>

#include "engine/Color.h"

namespace engine {

// Both work on premultiplied images.

void transformColors(QImage& image, const ColorTransform& transform);

/// Lays a soft halo of the glow's colour under the image's paint.
void addGlow(QImage& image, const Glow& glow, int radius);

}  // namespace engine
