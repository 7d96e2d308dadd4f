/*
 * Supplies the timeline's plane geometry: boxes, affine matrices, poses, easing and polygon tests.
 * A pose becomes a matrix, matrices multiply with the inner one applied first, and a mapped box
 * comes back as the upright box around its corners. The zero box stands for no points and for
 * boxes that do not meet.
 */
#include "platform/timeline/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lumora {

Rect Rect::around(Point centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Rect Rect::enclosing(std::span<const Point> points) {
    if (points.empty()) return {};
    Point low = points.front();
    Point high = low;
    for (const Point p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Rect::contains(Point p) const {
    // Left and top edges belong to the box, right and bottom do not, so neighbours sharing an edge
    // never both contain a point.
    return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Boxes that lie apart give a negative width or height here, which empty() also catches.
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return enclosing(std::array<Point, 4>{
        {{x, y}, {right(), bottom()}, {other.x, other.y}, {other.right(), other.bottom()}}});
}

Rect Matrix::apply(const Rect& box) const {
    return Rect::enclosing(std::array{apply(Point{box.x, box.y}), apply(Point{box.right(), box.y}),
                                      apply(Point{box.x, box.bottom()}),
                                      apply(Point{box.right(), box.bottom()})});
}

std::optional<Matrix> Matrix::inverse() const {
    const float det = a * d - b * c;
    // Rejects zero, subnormal, infinite and NaN determinants, so the divisions below never divide
    // by zero.
    if (!std::isnormal(det)) return std::nullopt;
    return Matrix{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The product's translation is where the outer matrix sends the inner one's origin.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Pose::matrix() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    // In double, so that a quarter turn leaves boxes upright to the last bit that matters.
    const double angle = rotation * std::numbers::pi / 180;
    const auto cos = static_cast<float>(std::cos(angle));
    const auto sin = static_cast<float>(std::sin(angle));
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

// Rotation is mixed as a plain number, not by the shorter way round: halfway from 350 to 10 is
// 180.
Pose mix(const Pose& from, const Pose& to, float share) {
    const auto between = [&](float Pose::*field) {
        return std::lerp(from.*field, to.*field, share);
    };
    return {between(&Pose::x),      between(&Pose::y),        between(&Pose::scaleX),
            between(&Pose::scaleY), between(&Pose::rotation), between(&Pose::alpha)};
}

float eased(Ease ease, float time) {
    // Makes each ease land exactly: Hold jumps to 1 only here, and ExponentialOut would otherwise
    // stop at 1 - 1/1024.
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Hold:
            return 0;
        case Ease::Linear:
            return time;
        case Ease::In:
            return time * time;
        case Ease::Out:
            return time * (2 - time);
        case Ease::InOut:
            return time * time * (3 - 2 * time);
        case Ease::ExponentialOut:
            return 1 - std::exp2(-10 * time);
    }
    return time;
}

bool polygonContains(std::span<const Point> corners, Point p) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        // Counts edges crossed to the right of the point; an odd count means inside. The first
        // test skips level edges, so b.y - a.y is never zero. In a square from 0 to 10, the point
        // (5, 5) crosses only the edge at x = 10.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

}  // namespace lumora
