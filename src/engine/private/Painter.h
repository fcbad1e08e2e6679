#pragma once

#include <QImage>
#include <span>

#include "engine/private/DrawList.h"
#include "engine/private/Rasters.h"

namespace engine {

/// Paints the part `area` of a picture onto an image whose top left pixel stands for the picture's `origin`.
void paintItems(std::span<const DrawItem> items, QImage& image, QPoint origin, const QRect& area,
                Rasters& rasters);

QImage clearLayer(QSize size);

}  // namespace engine
