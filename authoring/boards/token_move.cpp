#include "puzzles/token_move.h"

#include <algorithm>

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {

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

    SymbolBuilder cell = set.tile(std::ranges::max(rules.frmarr));
    if (rules.mode == TokenMove::Mode::C) {
        const std::string ring = svg::circle(
            {}, size * 0.44f, R"(fill="#fff" fill-opacity=".2" stroke="#fff" stroke-width="3.5")");
        cell.add(faceOf(studio, ring, size), "mc").hidden().inert();
    }
    return set.assemble(studio, {cell}, rules.solved());
}

}  // namespace lumora
