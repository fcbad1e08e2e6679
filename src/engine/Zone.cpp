/*
 * Tests points against a rectangle or an ellipse that fills its box, and paints that shape in
 * plain black.
 */
#include "engine/Zone.h"

#include <cmath>

#include "engine/private/Canvas.h"
#include "engine/private/Qt.h"

namespace engine {

bool Zone::hasPaintAt(Point point) const {
    if (form_ == Form::Rectangle) return rect_.contains(point);
    const Point offset = point - rect_.centre();
    // Offsets are measured in whole widths and heights, so the edge lies at 0.5: with a width of
    // 100, a point 50 to the right just counts.
    return std::hypot(offset.x / rect_.width, offset.y / rect_.height) <= 0.5;
}

void Zone::paint(Canvas& canvas) const {
    canvas.painter().setPen(Qt::NoPen);
    canvas.painter().setBrush(Qt::black);
    form_ == Form::Rectangle ? canvas.painter().drawRect(toQt(rect_))
                             : canvas.painter().drawEllipse(toQt(rect_));
}

}  // namespace engine
