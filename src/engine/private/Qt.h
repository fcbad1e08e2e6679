/*
 * Converts the engine's text, geometry and colours to their Qt counterparts through overloads of
 * one name, so that callers write the same call for each.
 */
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <string_view>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform toQt(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

inline QColor toQt(Color color, double alpha) {
    QColor result = QColor::fromRgb(color);
    // An alpha beyond 0 to 1 is cut to the nearer end: 1.2 becomes 1.
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

}  // namespace engine
