#pragma once

#include <QImage>

#include "engine/Art.h"

namespace engine {

/// Renders a picture's viewBox at these pixels per unit, from the image's top left corner. Any thread may.
QImage rasterise(const Art& art, double scaleX, double scaleY);

}  // namespace engine
