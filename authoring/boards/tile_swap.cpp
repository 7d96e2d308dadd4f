/*
 * Draws puzzles whose tiles swap places, in one of three looks. A motion about a pivot gives the
 * sectors of a round picture, cells that suit a picture give square pieces, and the rest become
 * tokens. Whichever is chosen, the result is a TileSet, which `draw` assembles with the same goal
 * frames that its faces were made from.
 */
#include "puzzles/tile_swap.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr float WHEEL_RADIUS = 160;
constexpr float THUMBNAIL_RADIUS = 66;

/// The cover, turned and cut to an outline about the origin.
std::string coverWithin(const Theme& theme, const std::string& outline, float radius, float turn) {
    // The clip is on the outer group, so the outline stays still while the cover turns inside it.
    // The id is fixed, so one picture can hold this markup just once: the sectors are separate
    // pictures, and the ground uses it for the thumbnail alone.
    return fmt::format(R"x(<clipPath id="cut"><path d="{}"/></clipPath><g clip-path="url(#cut)">)x"
                       R"x(<g transform="rotate({:g})">{}</g></g>)x",
                       outline, turn,
                       board_art::cover(theme, COVER, Rect::around({}, 2 * radius, 2 * radius)));
}

std::string roundFrame(Point centre, float radius) {
    return svg::circle(centre, radius + 9, R"(opacity=".45")") +
           svg::circle(centre, radius + 7, R"x(fill="url(#trim)")x") +
           svg::circle(centre, radius + 1.5f, R"x(fill="url(#hollow)")x");
}

/// The sectors of a round picture. The chain's two ends meet at the bottom, at a stop, so that no
/// swap turns through the angle at which degrees wrap.
TileSet sectorTiles(const Studio& studio, const Frames& goal) {
    const Point pivot{PLAY_AREA.x + WHEEL_RADIUS + 26, PLAY_AREA.centre().y};
    const float span = 360.f / goal.size();
    // The cells all lie on the pivot, and only their angles tell them apart.
    TileSet set{.layout = {.cells = std::vector(goal.size(), pivot)}, .outline = {Point{}}};
    // Seven points from -span / 2 to span / 2 follow the arc: eight sectors have a span of 45 and
    // a point every 7.5 degrees.
    for (int step = -3; step <= 3; ++step)
        set.outline.push_back(onCircle({}, WHEEL_RADIUS, span * step / 6));

    const Point from = set.outline[1];
    const std::string sector = fmt::format("M0 0L{0:g} {1:g}A{2:g} {2:g} 0 0 1 {3:g} {1:g}z",
                                           from.x, from.y, WHEEL_RADIUS, -from.x);
    for (const int frame : goal) {
        // Eight sectors run from -157.5 to 157.5 degrees, which leaves the wrap at the bottom. The
        // cover is turned back by the same angle, so the picture is upright once the tile is
        // placed. `goal` must not repeat a frame, as the later face would replace the earlier one.
        const float angle = span * (set.angles.size() + 0.5f) - 180;
        set.angles.push_back(angle);
        set.faces[frame] = studio.movie.still(studio.picture(
            coverWithin(studio.theme, sector, WHEEL_RADIUS, -angle) +
                svg::path(sector, R"(fill="none" stroke="#120a06" stroke-width="1.6")"),
            Rect::enclosing(set.outline).grown(1)));
    }

    const Point thumbnail{PLAY_AREA.right() - THUMBNAIL_RADIUS - 28, pivot.y};
    // Two half circles, because an SVG arc that ends where it starts draws nothing.
    const std::string disc =
        fmt::format("M0-{0:g}a{0:g} {0:g} 0 0 0 0 {1:g}a{0:g} {0:g} 0 0 0 0-{1:g}",
                    THUMBNAIL_RADIUS, 2 * THUMBNAIL_RADIUS);
    set.ground = board_art::panel() + roundFrame(pivot, WHEEL_RADIUS) +
                 roundFrame(thumbnail, THUMBNAIL_RADIUS) +
                 svg::placed(coverWithin(studio.theme, disc, THUMBNAIL_RADIUS, 0), thumbnail);
    set.marks =
        board_art::link(pivot, pivot + Point{0, WHEEL_RADIUS + 2}) +
        svg::circle(pivot, 13, R"x(fill="url(#trim)" stroke="#120a06" stroke-width="1.5")x") +
        svg::circle(pivot, 5, R"x(fill="url(#metalDark)")x");
    return set;
}

/// Small clasps across the edges of picture tiles, to show that only neighbours swap.
std::string clasps(const Layout& layout, const Neighbours& neighbours) {
    std::string markup;
    for (int cell = 1; cell <= std::ssize(neighbours); ++cell) {
        const Point from = layout.cells[cell - 1];
        for (const int other : neighbours[cell - 1]) {
            // Draws a pair once, from its lower cell, which relies on neighbours being listed at
            // both ends.
            if (other < cell) continue;
            const Point to = layout.cells[other - 1];
            const Point middle = centroid({from, to});
            for (const float degrees : {bearing(from, to), bearing(to, from)})
                markup += board_art::arrow(onCircle(middle, 3.6f, degrees), degrees, 3.4f);
        }
    }
    return markup;
}

TileSet tilesOf(const Studio& studio, const BoardFile& file, const TileSwap& rules) {
    if (rules.motion.aboutPivot) return sectorTiles(studio, rules.z1finarray);

    const TilePlan plan{.cells = cellPoints(file, std::ssize(rules.arr1), rules.shape),
                        .goal = rules.z1finarray};
    if (suitsPicture(file, rules.shape, plan.goal)) {
        TileSet set = pictureTiles(studio, plan);
        set.marks = clasps(set.layout, rules.adjarr);
        return set;
    }
    const Layout layout = tokenLayout(plan, !rules.adjarr.empty());
    return tokenTiles(studio, plan, layout, rules.adjarr, links(layout, rules.adjarr));
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const TileSwap& rules) {
    return tilesOf(studio, file, rules).assemble(studio, rules.z1finarray);
}

}  // namespace lumora
