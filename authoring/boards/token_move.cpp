#include "puzzles/token_move.h"

#include <algorithm>

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/level/signs.h"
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

constexpr std::string_view GOLD = "#e8b83a";

/// A card below the board that sums the ringed cells: a gold ring for each, with plus signs
/// between them, then an equals sign and the total.
std::string sumCard(const TokenMove::Sum& sum, Point centre, float size) {
    const float ring = size * 0.46f;
    const float sign = size * 0.3f;
    const float number = size * 0.72f;
    const float count = static_cast<float>(sum.cells.size());
    const float width = count * ring + count * sign + number + (2 * count + 1) * size * 0.12f;
    const std::string pen = fmt::format(
        R"(fill="none" stroke="#2a1a0e" stroke-width="{:g}" stroke-linecap="round")", size * 0.07f);
    const Rect card = Rect::around(centre, width + size * 0.4f, size * 0.8f);
    std::string markup = board_art::tray(card) + svg::rect(card, 3, R"x(fill="url(#paper)")x");
    float x = card.x + size * 0.32f;
    for (std::size_t index = 0; index < sum.cells.size(); ++index) {
        markup += svg::circle({x + ring / 2, centre.y}, ring / 2,
                              fmt::format(R"(fill="{}" stroke="#120a06")", GOLD)) +
                  svg::circle({x + ring / 2, centre.y}, ring * 0.3f, R"x(fill="url(#hollow)")x");
        x += ring + size * 0.12f;
        const bool last = index + 1 == sum.cells.size();
        const float half = sign / 2;
        const float y = centre.y;
        const float middle = x + half;
        markup += svg::path(
            last ? fmt::format("M{:g} {:g}H{:g}M{:g} {:g}H{:g}", middle - half, y - half * 0.45f,
                               middle + half, middle - half, y + half * 0.45f, middle + half)
                 : fmt::format("M{:g} {:g}H{:g}M{:g} {:g}V{:g}", middle - half, y, middle + half,
                               middle, y - half, y + half),
            pen);
        x += sign + size * 0.12f;
    }
    return markup +
           numeral(sum.total, Rect::around({x + number / 2, centre.y}, number, number), "#2a1a0e");
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const TokenMove& rules) {
    TilePlan plan{.cells = cellPoints(file, std::ssize(rules.frmarr), rules.shape),
                  .goal = rules.crctArr,
                  .blank = rules.empty};
    // A sum is written out on a card under the cells, which takes the room of a row.
    if (rules.sum) {
        const Rect cells = Layout{plan.cells}.bounds();
        plan.buttons.push_back({cells.centre().x, cells.bottom() + 1.25f});
    }
    const Layout layout = tokenLayout(plan, !rules.adjarr.empty());
    const float size = layout.cellSize;
    TileSet set = tokenTiles(studio, plan, layout, rules.adjarr, links(layout, rules.adjarr));
    set.prefix = rules.prefix();
    set.faces[rules.empty] = faceOf(studio, board_art::dimple(size), size);
    if (rules.sum) {
        for (const int cell : rules.sum->cells)
            set.ground += board_art::socket(layout.cells[cell - 1], size, GOLD);
        set.ground += sumCard(*rules.sum, layout.buttons.front(), size);
    }
    for (const int frame : rules.frmarr) {
        if (set.faces.contains(frame)) continue;
        // What a token is worth is what it shows.
        set.faces[frame] = faceOf(
            studio,
            rules.sum ? board_art::numberedToken(frame, {}, size * 0.82f) : board_art::pebble(size),
            size);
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
