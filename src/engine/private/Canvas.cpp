#include "engine/private/Canvas.h"

#include <cmath>

namespace engine {

void Canvas::draw(const Art& art) {
    const Raster& raster = rasters_.get(art, matrix_);
    const Rect box = art.box();
    QTransform t = QTransform(1 / raster.scaleX, 0, 0, 1 / raster.scaleY, box.x, box.y) * painter.transform();

    // On whole pixels a raster of the right size is copied as it is: sharp, and many times quicker.
    const double slip = std::abs(t.m11() - 1) + std::abs(t.m22() - 1) + std::abs(t.m12()) + std::abs(t.m21());
    if (slip < 0.001) t = QTransform::fromTranslate(std::floor(t.dx() + 0.501), std::floor(t.dy() + 0.501));
    painter.setTransform(t);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(0, 0, raster.image);
}

}  // namespace engine
