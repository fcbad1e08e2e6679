#pragma once

namespace engine {

inline constexpr double stageWidth = 1280;
inline constexpr double stageHeight = 768;

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    bool contains(Point point) const;
    /// Touching counts.
    bool meets(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect stageRect{0, 0, stageWidth, stageHeight};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    Point map(Point point) const;
    /// The box around the mapped rectangle.
    Rect map(const Rect& rect) const;
    /// This mapping followed by `outer`.
    Matrix then(const Matrix& outer) const;
    /// A matrix that flattens everything has no inverse; the result then maps to points that nothing
    /// contains.
    Matrix inverted() const;
    bool operator==(const Matrix&) const = default;
};

/// Where an object stands in its parent. Rotation is in degrees, clockwise.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;

    Matrix matrix() const;
};

/// `share` of the way from `a` to `b`.
Point between(Point a, Point b, double share);
Pose between(const Pose& a, const Pose& b, double share);
Rect between(const Rect& a, const Rect& b, double share);

}  // namespace engine
