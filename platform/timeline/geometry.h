#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace lumora {

struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float k) { return {a.x * k, a.y * k}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect around(Point centre, float width, float height);
    static Rect enclosing(std::span<const Point> points);

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const;
    /// Boxes that only touch do not overlap.
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    /// The smallest box around both; an empty box adds nothing.
    Rect united(const Rect& other) const;
    Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped one.
    Rect apply(const Rect& box) const;
    /// Nothing for a matrix that flattens the plane.
    std::optional<Matrix> inverse() const;
    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    bool operator==(const Matrix&) const = default;
};

/// Where a thing stands in its parent: scaled, then turned clockwise in degrees, then moved.
struct Pose {
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    float alpha = 1;

    Matrix matrix() const;
    bool operator==(const Pose&) const = default;
};

Pose mix(const Pose& from, const Pose& to, float share);

enum class Ease : std::uint8_t { Hold, Linear, In, Out, InOut, ExponentialOut };

/// The share of the way covered after `time`, which runs from 0 to 1.
float eased(Ease ease, float time);

bool polygonContains(std::span<const Point> corners, Point p);

/// Every movie is laid out on this stage, which is stretched to fill the screen.
inline constexpr Rect STAGE{0, 0, 800, 480};

}  // namespace lumora
