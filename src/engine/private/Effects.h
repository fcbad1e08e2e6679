#pragma once

#include <QImage>

#include "engine/Color.h"

namespace engine {

// All work on premultiplied images.

/// Keeps as much of each pixel as the stencil, which has the same size, has paint there.
void applyMask(QImage& image, const QImage& stencil);

void transformColors(QImage& image, const ColorTransform& transform);

/// Lays a soft halo of the glow's colour under the image's paint.
void addGlow(QImage& image, const Glow& glow, int radius);

}  // namespace engine
