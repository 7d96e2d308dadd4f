/*
 * Draws boards on which a button turns a group of cells or swaps two of them. The cells and
 * buttons are planned in the board file's units, then fitted to the panel as picture tiles or as
 * tokens on rails. The order of a group's cells is the way it travels, and both the rails and the
 * signs on the buttons are derived from it.
 */
#include "puzzles/group_rotation.h"

#include <algorithm>
#include <cmath>

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

bool runsClockwise(const std::vector<Point>& ring) {
    float area = 0;
    Point last = ring.back();
    for (const Point next : ring) {
        // This sums to twice the ring's signed area. As y grows downwards, a positive sum is
        // clockwise: (0,0), (1,0), (1,1), (0,1) gives 2. Cells on one line give 0 and count as not
        // clockwise.
        area += last.x * next.y - next.x * last.y;
        last = next;
    }
    return area > 0;
}

/// Five or more cells at one distance from their middle get a round rail.
bool isRound(const std::vector<Point>& ring) {
    const Point middle = centroid(ring);
    // The corners of a square are also at one distance, so without the count they would be joined
    // by arcs.
    return ring.size() > 4 && std::ranges::all_of(ring, [&](Point cell) {
               return std::abs(distance(cell, middle) - distance(ring[0], middle)) < 2;
           });
}

/// The rail that a group's tokens travel, with arrows where there is room for them.
std::string track(const Layout& layout, const Cells& group) {
    const std::vector<Point> ring = layout.placesOf(group);
    if (ring.size() == 2) return board_art::link(ring[0], ring[1]);

    const bool round = isRound(ring);
    const Point middle = centroid(ring);
    const float radius = distance(ring[0], middle);
    // The arc's large flag is 0, so each step must span less than half the circle; the last flag
    // is 1 for clockwise.
    const std::string step =
        round ? fmt::format("A{0:g} {0:g} 0 0 {1:d} ", radius, runsClockwise(ring)) : "L";
    // Starting from the last cell makes the loop below close the rail.
    Point last = ring.back();
    std::string outline = fmt::format("M{:g} {:g}", last.x, last.y);
    std::string arrows;
    for (const Point next : ring) {
        outline += fmt::format("{}{:g} {:g}", step, next.x, next.y);
        if (round && distance(last, next) > layout.cellSize + 14) {
            // The chord's middle lies inside the arc, so only its bearing is used and the arrow is
            // put out on the radius.
            const Point between = onCircle(middle, radius, bearing(middle, centroid({last, next})));
            arrows += board_art::arrow(between, bearing(last, next));
        }
        last = next;
    }
    return board_art::rail(outline) + arrows;
}

SymbolId button(const Studio& studio, const std::vector<Point>& ring) {
    if (ring.size() > 2) {
        const auto sign =
            runsClockwise(ring) ? "game/clockwise-rotation" : "game/anticlockwise-rotation";
        return buttonOf(studio, board_art::knob(studio.theme, sign, {}, BUTTON_SIZE));
    }
    // The arrow is drawn upright and turned to the line between the two cells, so a group needs at
    // least two.
    const std::string bothWays = fmt::format(
        R"x(<path transform="rotate({:g})" d="M0-13L7-4H2.5V4H7L0 13-7 4H-2.5V-4H-7z" fill="{}"/>)x",
        bearing(ring[0], ring[1]), studio.theme.ink);
    return buttonOf(studio, board_art::knob(studio.theme, "", {}, BUTTON_SIZE) + bothWays);
}

TileSet tilesOf(const Studio& studio, const BoardFile& file, const GroupRotation& rules) {
    TilePlan plan{.cells = cellPoints(file, std::ssize(rules.array), rules.shape),
                  .goal = rules.final_array};
    for (const Cells& group : rules.arrWheel)
        plan.buttons.push_back(centroid(Layout{plan.cells}.placesOf(group)));
    // Numbers count from 1, and one without a group makes at() throw.
    for (const auto& [number, place] : file.places("buttons")) plan.buttons.at(number - 1) = place;
    // A swap brings its tiles to the front, where square ones would cover the buttons.
    if (!rules.swaps && suitsPicture(file, rules.shape, plan.goal))
        return pictureTiles(studio, plan);

    const Layout layout = tokenLayout(plan, true);
    std::string rails;
    for (const Cells& group : rules.arrWheel) rails += track(layout, group);
    return tokenTiles(studio, plan, layout, rules.neighbours(), rails);
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const GroupRotation& rules) {
    TileSet set = tilesOf(studio, file, rules);
    // The buttons are pushed in the order in which the plan placed them, so that each sign meets
    // its place.
    for (const Cells& group : rules.arrWheel)
        set.buttons.push_back(button(studio, set.layout.placesOf(group)));
    return set.assemble(studio, rules.final_array);
}

}  // namespace lumora
