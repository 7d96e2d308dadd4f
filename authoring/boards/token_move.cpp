#include "puzzles/token_move.h"

#include <algorithm>

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

/// A red glow is lost on a dark board, so each token gets a pale ring of floor for it to fall on.
void lineSockets(const Studio& studio, TileSet& set) {
    for (const Point cell : set.layout.cells)
        set.ground += svg::circle(cell, set.layout.cellSize * 0.45f, R"x(fill="url(#paper)")x");
    for (auto& [frame, face] : set.faces) {
        SymbolBuilder smaller;
        smaller.add(face).at(0, 0, 0.88f);
        face = studio.movie.add(smaller);
    }
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const TokenMove& rules) {
    const TilePlan plan{.cells = cellPoints(file, std::ssize(rules.frmarr), rules.shape),
                        .goal = rules.crctArr,
                        .blank = rules.empty};
    const Layout layout = tokenLayout(plan, !rules.adjarr.empty());
    const float size = layout.cellSize;
    TileSet set = tokenTiles(studio, plan, layout, rules.adjarr, links(layout, rules.adjarr));
    set.prefix = rules.prefix();
    set.faces[rules.empty] = faceOf(studio, board_art::dimple(size), size);
    for (const int frame : rules.frmarr) {
        if (!set.faces.contains(frame))
            set.faces[frame] = faceOf(studio, board_art::pebble(size), size);
    }
    if (rules.glow == RED_GLOW) lineSockets(studio, set);

    SymbolBuilder cell = set.tile(std::ranges::max(rules.frmarr));
    if (rules.mode == TokenMove::Mode::C) {
        const std::string ring = svg::circle(
            {}, size * 0.44f, R"(fill="#fff" fill-opacity=".2" stroke="#fff" stroke-width="3.5")");
        cell.add(faceOf(studio, ring, size), "mc").hidden().inert();
    }
    return set.assemble(studio, {cell}, rules.solved());
}

}  // namespace lumora
