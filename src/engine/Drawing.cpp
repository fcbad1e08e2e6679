/*
 * Keeps lines and rectangles in a list, and answers painting, extent and hit tests from it. A
 * thickness of 0 marks a rectangle, and every method that treats the two kinds differently relies
 * on that. Marks are painted in the order they were added, so later ones cover earlier ones.
 */
#include "engine/Drawing.h"

#include <cmath>

#include "engine/private/Canvas.h"
#include "engine/private/Qt.h"

namespace engine {

// A line's box grows by half its thickness to hold the round ends: from (10, 20) to (40, 20) at
// thickness 6, it starts from a centre of (25, 20) and grows by 3.
Rect Drawing::Mark::box() const {
    return Rect::around((from + to) * 0.5, std::abs(to.x - from.x), std::abs(to.y - from.y))
        .grown(thickness / 2);
}

bool Drawing::Mark::contains(Point point) const {
    if (thickness == 0) return box().contains(point);
    const Point along = to - from;
    const Point offset = point - from;
    const double squaredLength = along.x * along.x + along.y * along.y;
    const double share = squaredLength > 0 ? (offset.x * along.x + offset.y * along.y) / squaredLength : 0;
    // Clamping picks the nearest point of the line itself, which gives round ends like the painted
    // ones. For a line from (0, 0) to (10, 0) of thickness 4, the point (11, 1) has share 1.1,
    // becomes 1, and is hit at distance 1.41.
    const Point away = offset - along * std::clamp(share, 0.0, 1.0);
    return std::hypot(away.x, away.y) <= thickness / 2;
}

void Drawing::addLine(Point from, Point to, double thickness, Color color, double alpha) {
    // At least 1, since a thickness of 0 would turn the line into a rectangle.
    marks_.push_back({from, to, std::max(thickness, 1.0), color, alpha});
    changed();
}

void Drawing::addRect(const Rect& rect, Color color, double alpha) {
    marks_.push_back({{rect.x, rect.y}, {rect.right(), rect.bottom()}, 0, color, alpha});
    changed();
}

void Drawing::clear() {
    marks_.clear();
    changed();
}

Rect Drawing::extent() const {
    Rect box;
    for (const Mark& mark : marks_) box = box.united(mark.box());
    return box;
}

bool Drawing::hasPaintAt(Point point) const {
    return std::ranges::any_of(marks_, [&](const Mark& mark) { return mark.contains(point); });
}

void Drawing::paint(Canvas& canvas) const {
    QPainter& painter = canvas.painter();
    for (const Mark& mark : marks_) {
        const QColor color = toQt(mark.color, mark.alpha);
        // Set anew for each mark, because the painter keeps the hint from the one before.
        painter.setRenderHint(QPainter::Antialiasing, mark.thickness > 0);
        if (mark.thickness == 0) {
            painter.fillRect(toQt(mark.box()), color);
        } else {
            painter.setPen(QPen(color, mark.thickness, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(toQt(mark.from), toQt(mark.to));
        }
    }
}

}  // namespace engine
