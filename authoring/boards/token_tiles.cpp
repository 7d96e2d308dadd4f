/*
 * Lays out and draws round tokens with their sockets, rails and badges. `tokenLayout` comes first,
 * since it settles the places and the cell size that the rest is measured from. The caller then
 * hands that layout, and the markup from `links`, to `tokenTiles`, which puts the sockets under
 * the tiles and the badges over them.
 */
#include <algorithm>
#include <set>

#include "authoring/boards/board_art.h"
#include "authoring/boards/tile_set.h"

namespace lumora {
namespace {

/// Of a socket's size.
constexpr float TOKEN = 0.82f;

/// The place on a socket's rim that is farthest from the other cells, the links, the buttons and
/// the badges so far. Where all is free, that is the upper left.
Point badgePlace(const Layout& layout, int cell, const Cells& neighbours, float size,
                 const std::vector<Point>& badges) {
    const Point centre = layout.cells[cell - 1];
    const float reach = layout.cellSize / 2 + size * 0.25f;
    const auto room = [&](Point place) {
        // The score is capped at 0.8 of the badge's size, so roomy places tie, and the first of
        // them on the ring is taken.
        float least = size * 0.8f;
        const auto avoid = [&](Point other, float radius) {
            least = std::min(least, distance(place, other) - radius);
        };
        for (const Point other : layout.cells) {
            if (other != centre) avoid(other, layout.cellSize / 2);
        }
        for (const Point button : layout.buttons) avoid(button, BUTTON_SIZE / 2);
        for (const Point badge : badges) avoid(badge, size * 0.6f);
        for (const Point other : layout.placesOf(neighbours))
            avoid(onCircle(centre, reach, bearing(centre, other)), 3);
        // A badge of 24 must have its centre 8 units inside the play area, so it can overhang by
        // 4. Places outside score low but stay in the list, so that one is still chosen when all
        // are outside.
        return PLAY_AREA.grown(4 - size / 2).contains(place) ? least : -size;
    };
    return std::ranges::max(ringPoints(24, centre, reach, -45), {}, room);
}

}  // namespace

Layout tokenLayout(const TilePlan& plan, bool linked) {
    const auto filling = [&](float fill) {
        return fitted(plan.cells, plan.buttons, {.fill = fill, .largest = 78, .margin = 0.16f});
    };
    Layout layout = filling(linked ? 0.76f : 0.88f);
    // On a crowded board the tokens matter more than the rails between them.
    if (layout.cellSize < 44) layout = filling(0.96f);
    // Comes after the second fit, which would bring the larger size back. A button 40 wide at a
    // distance of 60 limits the cell to 120 - 40 - 2 = 78, which leaves 1 unit between the rims.
    for (const Point button : layout.buttons) {
        for (const Point cell : layout.cells)
            layout.cellSize =
                std::min(layout.cellSize, 2 * distance(button, cell) - BUTTON_SIZE - 2);
    }
    return layout;
}

std::string links(const Layout& layout, const Neighbours& neighbours) {
    std::string markup;
    for (int cell = 1; cell <= std::ssize(neighbours); ++cell) {
        for (const int other : neighbours[cell - 1]) {
            if (other > cell)
                markup += board_art::link(layout.cells[cell - 1], layout.cells[other - 1]);
        }
    }
    return markup;
}

TileSet tokenTiles(const Studio& studio, const TilePlan& plan, const Layout& layout,
                   const Neighbours& neighbours, const std::string& rails) {
    const float size = layout.cellSize;
    TileSet set{
        .layout = layout, .ground = board_art::panel() + rails, .outline = roundOutline(size)};

    std::map<int, int> kinds;
    // The set sorts the frames and drops repeats: a goal of 5, 2, 5 makes frame 2 kind 0 and frame
    // 5 kind 1.
    for (const int frame : std::set(plan.goal.begin(), plan.goal.end())) {
        if (frame == plan.blank || frame == ANY_FRAME) continue;
        const int kind = std::ssize(kinds);
        kinds[frame] = kind;
        set.faces[frame] =
            faceOf(studio, board_art::token(studio.theme, kind, {}, size * TOKEN), size);
    }

    // A cell of 78 gives 28.08, cut to 24; one of 30 gives 10.8, raised to 13.
    const float badgeSize = std::clamp(size * 0.36f, 13.f, 24.f);
    std::vector<Point> badges;
    for (int cell = 1; cell <= std::ssize(plan.goal); ++cell) {
        const auto kind = kinds.find(plan.goal[cell - 1]);
        // Cells that end blank or accept any frame have no kind, so they get a plain socket and no
        // badge.
        if (kind == kinds.end()) {
            set.ground += board_art::socket(layout.cells[cell - 1], size);
            continue;
        }
        set.ground +=
            board_art::socket(layout.cells[cell - 1], size, board_art::colorOf(kind->second));
        // Badges placed so far are passed in and do not move again, so the order of the cells
        // affects where later ones go.
        badges.push_back(badgePlace(
            layout, cell, neighbours.empty() ? Cells{} : neighbours[cell - 1], badgeSize, badges));
        set.marks += board_art::badge(studio.theme, kind->second, badges.back(), badgeSize);
    }
    return set;
}

}  // namespace lumora
