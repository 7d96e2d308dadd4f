/*
 * Turns a board's cells into places on the stage. Cells begin in units of their own, taken from
 * the file or else laid out as a grid or rings. The function fitted then scales and centres them
 * together with the buttons and settles the cell size. The angles and distances are for drawing
 * around those places.
 */
#include "authoring/boards/layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace lumora {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;

/// Mathematics libraries differ in their last digits, which must not reach the movie's bytes.
float rounded(double value) {
    // Three decimals are kept, so 0.70711 becomes 0.707.
    return static_cast<float>(std::round(value * 1000) / 1000);
}

}  // namespace

float distance(Point a, Point b) {
    const Point way = b - a;
    return std::sqrt(way.x * way.x + way.y * way.y);
}

Point onCircle(Point centre, float radius, float degrees) {
    // Stage y grows downwards, so minus the cosine puts 0 degrees straight up, and 90 degrees
    // lands at (radius, 0) from the centre.
    return centre + Point{rounded(radius * std::sin(degrees * DEGREE)),
                          rounded(-radius * std::cos(degrees * DEGREE))};
}

float bearing(Point from, Point to) {
    // With x passed first and y negated, atan2 counts clockwise from the top: a point 10 to the
    // right gives atan2(10, 0), which is 90. Results run from -180 to 180.
    return rounded(std::atan2(double{to.x - from.x}, double{from.y - to.y}) / DEGREE);
}

Point centroid(const std::vector<Point>& points) {
    return std::accumulate(points.begin(), points.end(), Point{}) * (1.f / points.size());
}

float pitch(const std::vector<Point>& points) {
    // Fewer than two points leave the result infinite.
    float least = INFINITY;
    for (std::size_t a = 0; a < points.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) least = std::min(least, distance(points[a], points[b]));
    }
    return least;
}

std::vector<Point> gridPoints(int count, int columns) {
    std::vector<Point> points;
    for (int index = 0; index < count; ++index)
        points.push_back(
            {static_cast<float>(index % columns), static_cast<float>(index / columns)});
    return points;
}

std::vector<Point> ringPoints(int count, Point centre, float radius, float fromDegrees) {
    std::vector<Point> points;
    for (int index = 0; index < count; ++index)
        points.push_back(onCircle(centre, radius, fromDegrees + 360.f * index / count));
    return points;
}

std::vector<Point> cellPoints(const BoardFile& file, int count, const Shape& shape) {
    std::vector<Point> points = file.cells(count);
    if (!points.empty()) return points;
    if (shape.columns > 0) return gridPoints(count, shape.columns);

    const int length = (count - shape.hub) / shape.rings;
    // Each ring has radius 1, so its neighbours are at most 6.28 / length apart. The gap between
    // rings is slightly wider, so it does not set the pitch.
    const float spacing = 2 + 6.5f / length;
    for (int ring = 0; ring < shape.rings; ++ring) {
        for (const Point point : ringPoints(length, {spacing * ring, 0}, 1))
            points.push_back(point);
    }
    if (shape.hub) points.emplace_back();
    // The division above drops a remainder: 14 cells with a hub and 2 rings make 6 a ring and only
    // 13 places.
    if (std::ssize(points) != count) throw AuthoringError("a board's cells do not fill its rings");
    return points;
}

std::vector<Point> Layout::placesOf(const Cells& numbers) const {
    std::vector<Point> places;
    // Cell numbers start at 1.
    for (const int number : numbers) places.push_back(cells[number - 1]);
    return places;
}

Rect Layout::bounds() const {
    return Rect::enclosing(cells).grown(cellSize / 2);
}

Layout fitted(std::vector<Point> cells, std::vector<Point> buttons, const Fit& fit) {
    std::vector<Point> all = cells;
    all.insert(all.end(), buttons.begin(), buttons.end());
    const Rect box = Rect::enclosing(all);
    const float cell = pitch(cells) * fit.fill;
    const float rim = 1 + 2 * fit.margin;
    // Cells grow with the layout until they are at their largest. Links go on growing a while.
    const auto scaleFor = [&](float room, float extent) {
        // The first scale lets cells grow along; the second holds them at their largest and is the
        // greater once they would pass it. For room 800, extent 3, cell 0.5, largest 96 and no
        // margin, that is 228.6 against 234.7, where 704 + 96 fills the room. The tiny addend
        // avoids dividing by zero for a single row or column.
        return std::max(room / (extent + cell * rim),
                        (room - fit.largest * rim) / (extent + 1e-6f));
    };
    // The tighter axis wins. Cells that fill their pitch stop the scale at their largest size,
    // since more would only open gaps.
    const float scale =
        std::min({scaleFor(fit.area.width, box.width), scaleFor(fit.area.height, box.height),
                  fit.largest / cell * (fit.fill < 1 ? 1.6f : 1)});
    for (std::vector<Point>* points : {&cells, &buttons}) {
        for (Point& point : *points) point = fit.area.centre() + (point - box.centre()) * scale;
    }
    return {std::move(cells), std::move(buttons), std::min(cell * scale, fit.largest)};
}

}  // namespace lumora
