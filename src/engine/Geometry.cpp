/*
 * Does the arithmetic on points, boxes and affine matrices with which nodes are placed, measured
 * and hit-tested. A pose becomes a matrix, matrices are chained from the inner space outwards, and
 * an inverse leads back in. Empty boxes meet nothing and add nothing to a union.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

// The right and bottom edges are outside, so of two boxes side by side only one contains a point
// on their common edge.
bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::meets(const Rect& other) const {
    return !empty() && !other.empty() && x <= other.right() && other.x <= right() && y <= other.bottom() &&
           other.y <= bottom();
}

Rect Rect::intersected(const Rect& other) const {
    // Boxes that only share an edge pass this check and give a result of zero width or height.
    if (!meets(other)) return {};
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Point Matrix::map(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

// The absolute coefficients give the size of the enclosing box. For a quarter turn a = d = 0, b =
// 1 and c = -1, so a 10 by 4 rectangle comes out 4 by 10.
Rect Matrix::map(const Rect& rect) const {
    const Point centre = map(rect.centre());
    return Rect::around(centre, std::abs(a) * rect.width + std::abs(c) * rect.height,
                        std::abs(b) * rect.width + std::abs(d) * rect.height);
}

// The inner translation goes through the outer mapping as a point: a move by (3, 0) followed by
// scaling by 2 moves by (6, 0).
Matrix Matrix::then(const Matrix& outer) const {
    const Point origin = outer.map(Point{tx, ty});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // NaN spreads into all six coefficients, and since comparisons with NaN are false,
    // Rect::contains rejects the mapped point.
    const double k = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Matrix Pose::matrix() const {
    // Besides sparing the trigonometry, this keeps b and c at exactly zero for upright objects.
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double angle = rotation * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Point between(Point a, Point b, double share) {
    return a + (b - a) * share;
}

// Angles blend as plain numbers, with no search for the shorter way round: halfway from 170 to
// -170 is 0.
Pose between(const Pose& a, const Pose& b, double share) {
    return {std::lerp(a.x, b.x, share),
            std::lerp(a.y, b.y, share),
            std::lerp(a.scaleX, b.scaleX, share),
            std::lerp(a.scaleY, b.scaleY, share),
            std::lerp(a.rotation, b.rotation, share),
            std::lerp(a.alpha, b.alpha, share)};
}

Rect between(const Rect& a, const Rect& b, double share) {
    return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share), std::lerp(a.width, b.width, share),
            std::lerp(a.height, b.height, share)};
}

}  // namespace engine
