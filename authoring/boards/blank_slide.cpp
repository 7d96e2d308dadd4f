/*
 * Draws sliding puzzles in one of three ways: as a path of jewels when some goal cells accept any
 * frame, as a cut-up picture when the file, shape and goal suit one, and otherwise as tokens. Each
 * way makes a set of tile faces and assembles it into the board and its solved likeness.
 */
#include "puzzles/blank_slide.h"

#include <algorithm>

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

/// A glint that comes and goes.
SymbolId glint(const Studio& studio, float size) {
    // The star is brightest at frame 10 and gone by 24, so most of the loop is a pause between
    // glints.
    constexpr int FRAMES = 60;
    const std::string star = svg::path("M0-8Q1-1 8 0 1 1 0 8-1 1-8 0-1-1 0-8", R"(fill="#fff")");
    const Pose lit{.x = -size * 0.2f, .y = -size * 0.2f};
    Pose dark = lit;
    dark.alpha = 0;
    SymbolBuilder clip(FRAMES);
    clip.autoplay().add(faceOf(studio, star, 16)).key(1, dark).key(10, lit).key(24, dark);
    return studio.movie.add(clip);
}

/// Jewels and pebbles. Only the cells of the path ask for anything, and they ask for a jewel.
Board pathBoard(const Studio& studio, const TilePlan& plan, const BlankSlide& rules) {
    const Layout layout = tokenLayout(plan, true);
    const float size = layout.cellSize;
    // The highest frame that the goal names is taken as the jewel's.
    const int jewel = std::ranges::max(plan.goal);
    TileSet set = tokenTiles(studio, plan, layout, rules.cArr2, links(layout, rules.cArr2));

    const Rect plate = Rect::around({}, size, size);
    for (const int cell : inOrder(std::ssize(plan.cells))) {
        const int frame = rules.frmArr2[cell - 1];
        // Faces that `tokenTiles` made are kept, and the first cell with a new frame decides how
        // that frame looks everywhere.
        if (frame == rules.blank || set.faces.contains(frame)) continue;
        // A cell without neighbours, or one listed as fixed, gets a riveted slab to show that it
        // does not move.
        const bool fixed = rules.cArr2[cell - 1].empty() || contains(rules.fixed, cell);
        set.faces[frame] =
            faceOf(studio,
                   fixed ? board_art::slab(plate, "metalDark") + board_art::rivets(plate)
                         : board_art::pebble(size),
                   size);
    }

    SymbolBuilder tile = set.tile(std::ranges::max(rules.frmArr2));
    showOnlyOn(tile.add(glint(studio, size), "mc"), jewel);
    // The likeness needs a real frame in each cell, which `plan.goal` lacks where it accepts any.
    return set.assemble(studio, {tile}, rules.solved());
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const BlankSlide& rules) {
    const TilePlan plan{.cells = cellPoints(file, std::ssize(rules.frmArr2), rules.shape),
                        .goal = rules.array,
                        .blank = rules.blank};
    // Tested first, because the two other ways assemble the likeness straight from `plan.goal`.
    if (contains(plan.goal, ANY_FRAME)) return pathBoard(studio, plan, rules);
    if (suitsPicture(file, rules.shape, plan.goal))
        return pictureTiles(studio, plan).assemble(studio, plan.goal);

    const Layout layout = tokenLayout(plan, true);
    return tokenTiles(studio, plan, layout, rules.cArr2, links(layout, rules.cArr2))
        .assemble(studio, plan.goal);
}

}  // namespace lumora
