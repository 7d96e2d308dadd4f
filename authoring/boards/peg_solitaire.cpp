/*
 * Draws a peg board with two colours of peg, its jump lines, and two cards that explain the jumps.
 * The rules' jump table supplies the lines and their goals the wanted frames. Both go through the
 * shared token tiles, after which the look of an empty hole is replaced and the cards are added to
 * the ground. The board is then assembled with the first goal as its solved picture.
 */
#include "levels/level057/peg_solitaire.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr float LEGEND_WIDTH = 118;

/// A card on which a peg of one kind leaps a peg of the other, which is struck out.
std::string legend(const Theme& theme, int mover, Point centre) {
    // The mover is 0 or 1, so 1 - mover is the other kind. The peg leaps from the left over the
    // middle into the empty socket on the right.
    constexpr float PEG = 28;
    constexpr Point FROM{-35, 16};
    constexpr Point OVER{0, 16};
    constexpr Point TO{35, 16};
    const std::string card =
        board_art::tray(Rect::around({}, LEGEND_WIDTH - 10, 84)) +
        svg::rect(Rect::around({}, LEGEND_WIDTH - 10, 84), 2, R"x(fill="url(#paper)")x") +
        board_art::socket(TO, PEG) + board_art::token(theme, mover, FROM, PEG) +
        board_art::token(theme, 1 - mover, OVER, PEG) +
        svg::path("M-12 4L12 28M12 4L-12 28",
                  R"(stroke="#120a06" stroke-width="3" stroke-linecap="round")") +
        board_art::rail("M-33-3Q0-52 31-8", 3) + board_art::arrow({31, -8}, 148, 8);
    return svg::placed(card, centre);
}

Neighbours linesOf(const PegSolitaire& rules) {
    std::vector<Cells> lines;
    for (const PegSolitaire::Jumps& row : rules.table) {
        // Each jump gives one line of three cells: start, leapt peg and landing hole.
        for (const auto& [from, over, to] : row.jumps) lines.push_back({from, over, to});
    }
    return joined(lines);
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const PegSolitaire& rules) {
    // The places come from the file alone; no shape stands in for them.
    TilePlan plan{.cells = file.cells(std::ssize(rules.arr1)),
                  .goal = Frames(rules.arr1.size(), PegSolitaire::EMPTY),
                  .blank = PegSolitaire::EMPTY};
    // Holes without a goal of their own stay empty. Hole numbers start at 1.
    for (const auto& [hole, colour] : rules.goals) plan.goal[hole - 1] = colour;

    Rect room = PLAY_AREA.grown(-8);
    room.width -= LEGEND_WIDTH + 10;
    // Cells take only two thirds of the pitch, which leaves the lines between them in sight.
    const Layout layout = fitted(plan.cells, {}, {.area = room, .fill = 0.66f, .margin = 0.1f});
    const Neighbours lines = linesOf(rules);
    TileSet set = tokenTiles(studio, plan, layout, lines, links(layout, lines));
    // Has to follow tokenTiles, which returns the set that this face goes into.
    set.faces[PegSolitaire::EMPTY] =
        faceOf(studio, board_art::dimple(layout.cellSize), layout.cellSize);

    // Centres the cards in the strip taken from the room. They are 84 high and stand 116 apart,
    // which leaves 32 between them.
    const Point side{room.right() + 8 + LEGEND_WIDTH / 2, room.centre().y};
    set.ground +=
        legend(studio.theme, 0, side - Point{0, 58}) + legend(studio.theme, 1, side + Point{0, 58});
    // Needs at least one goal.
    return set.assemble(studio, {set.tile(PegSolitaire::SECOND_COLOUR)},
                        rules.finarray(rules.goals.front()));
}

}  // namespace lumora
