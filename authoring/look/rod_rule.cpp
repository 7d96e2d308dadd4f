// A rod, a cord or a cable of a room's picture ends where it is fixed, never in the room above a
// shelf, sill or table where things stand: a clock's pendulum reaching down onto the desk ends on
// the top of whatever stands there, and reads as run through it. What hangs there from a beam
// may stop short of the place, or run on to the top itself.

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "authoring/level/room_art.h"
#include "authoring/look/likeness.h"
#include "authoring/look/look_rules.h"

namespace lumora {
namespace {

/// Fainter than this, a shape is shading over another one.
constexpr float FAINT = 0.3f;
/// A shape no wider than this either way is a rod, or a line drawn along one.
constexpr float ROD = 10;
/// And one shorter than this a peg or a tick.
constexpr float LONG = 24;
/// An end this close to the top's surface rests on it, as a mullion on its sill; one this close
/// below the place's upper edge only grazes what stands tallest there, and one this close to its
/// sides, as the chain of a hanging shelf, runs beside what stands there.
constexpr float EDGE = 6;

/// Whether the shape is an upright box, as a bar is drawn, rather than a panel cut at a slant.
bool upright(const Stroke& stroke) {
    const Rect& box = stroke.box;
    return stroke.points.size() == 4 && std::ranges::all_of(stroke.points, [&](Point point) {
               return (point.x == box.x || point.x == box.right()) &&
                      (point.y == box.y || point.y == box.bottom());
           });
}

/// The lower end of a rod: a line, or a bar, long and thin or drawn at a slant from one point to
/// another. A filled outline as narrow, as a leaf or the side of a bookcase, is none.
std::optional<Point> lowerEnd(const Stroke& stroke) {
    const Rect& box = stroke.shown;
    const bool thin = std::min(box.width, box.height) <= ROD;
    const bool segment = stroke.points.size() == 2 && stroke.pieces == 1;
    const bool rod = stroke.line ? thin || segment : thin && upright(stroke);
    if (!rod || !stroke.icon.empty() || std::max(box.width, box.height) < LONG) return std::nullopt;
    Point lowest = stroke.points.front();
    for (const Point& point : stroke.points)
        if (point.y > lowest.y) lowest = point;
    lowest.y = std::min(lowest.y, box.bottom());
    return lowest;
}

}  // namespace

Breaches rodsIntoTops(const RoomArt& room, const std::string& label) {
    Breaches found;
    for (const Stroke& stroke : strokesOf(room.markup)) {
        if (stroke.glow || stroke.opacity < FAINT) continue;
        const std::optional<Point> end = lowerEnd(stroke);
        if (!end) continue;
        for (const Spot& spot : room.spots) {
            const Rect& place = spot.box;
            if (spot.kind != "top" || stroke.shown.y >= place.y) continue;
            if (end->x <= place.x + EDGE || end->x >= place.right() - EDGE ||
                end->y <= place.y + EDGE || end->y >= place.bottom() - EDGE)
                continue;
            const std::string what =
                stroke.marks.empty() ? stroke.fixture.empty() ? "a rod of its wall" : stroke.fixture
                                     : stroke.marks.front();
            found.push_back(
                {label, spot.name, 0,
                 fmt::format("the {}'s {} ends {:.0f} above the top at {:.0f}, {:.0f}, "
                             "where things stand",
                             room.name, what, place.bottom() - end->y, end->x, end->y)});
        }
    }
    return found;
}

Breaches checkRods(const BuiltLevel& level) {
    Breaches found;
    for (const LevelRoom& room : roomsOf(level))
        for (Breach& breach : rodsIntoTops(room.art, room.label))
            found.push_back(std::move(breach));
    return found;
}

}  // namespace lumora
