/*
 * Draws a field whose rows of platforms are pushed sideways by arrow buttons, above a fixed row
 * with the goal. The ground holds the resting blocks, and over it lies one clip for each cell,
 * which shows nothing, a platform or the goal. The likeness is composed separately, from the
 * column in which the goal stands. The same cell-to-stage function places the field, the buttons
 * and the likeness.
 */
#include "levels/level088/row_shift.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/board_builder.h"
#include "authoring/boards/families.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr int SIZE = RowShift::SIZE;
// Centred on the origin, so adding the middle of a cell is enough to place it.
constexpr Rect CELL{-23, -18.5f, 46, 37};
constexpr Rect FIELD{159, 79.5f, SIZE* CELL.width, SIZE* CELL.height};
constexpr float BALL = 27;

Point placeOf(int column, int row) {
    // Columns outside the field work as well: -1 and SIZE give the places of the arrow buttons.
    return {FIELD.x + (column + 0.5f) * CELL.width, FIELD.y + (row + 0.5f) * CELL.height};
}

/// A block with a cup for the marker, which is open above and below.
std::string platform() {
    // The slot runs almost the full height, so platforms in one column join into a channel.
    return board_art::slab(CELL.grown(-0.5f), "trim") +
           svg::rect(Rect::around({}, 16, CELL.height - 1), 0, R"x(fill="url(#hollow)")x") +
           svg::circle({}, BALL / 2 + 1, R"x(fill="url(#hollow)")x");
}

}  // namespace

Board draw(const Studio& studio, const BoardFile&, const RowShift& rules) {
    std::string ground = board_art::tray(FIELD);
    for (int row = 0; row < SIZE; ++row) {
        // The row at index ROWS does not move and gets no rail.
        const bool fixed = row == RowShift::ROWS;
        for (int column = 0; column < SIZE; ++column)
            ground += svg::placed(board_art::slab(CELL, fixed ? "stone" : "woodDark"),
                                  placeOf(column, row));
        if (!fixed) ground += board_art::link(placeOf(0, row), placeOf(SIZE - 1, row), 2);
    }
    BoardBuilder board(studio, ground);

    const SymbolId marker = tokenFaces(studio, 1, BALL).front();
    // The order must follow the rules' frame numbers, as the frames and the likeness both pick
    // from it: nothing, platform, goal.
    const std::vector<SymbolId> faces{
        studio.movie.add(SymbolBuilder()), faceOf(studio, platform(), CELL.width),
        faceOf(studio, goalSocket(studio.theme, 0, {}, CELL.height - 2), CELL.width)};
    SymbolBuilder cell = flipBook(faces, RowShift::GOAL);
    // Hidden in each cell, so that the marker can show up in any of them.
    cell.add(marker, "mc").hidden();
    const SymbolId cellClip = studio.movie.add(cell);
    // Clips are numbered from i1, row by row.
    for (int index = 0; index < SIZE * SIZE; ++index)
        board.clip.add(cellClip, numbered("i", index + 1))
            .at(placeOf(index % SIZE, index / SIZE))
            .inert();

    // Solved, the platforms form a chute over the goal.
    const int column = (rules.goal - 1) % SIZE;
    const SymbolId forward = roundButton(studio, arrowKnob(studio.theme, 90, 36), 36);
    const SymbolId backward = roundButton(studio, arrowKnob(studio.theme, 270, 36), 36);
    for (int row = 0; row < RowShift::ROWS; ++row) {
        board.add(forward, numbered("n", row + 1), poseOf(placeOf(SIZE, row) + Point{8, 0}));
        // The backward buttons carry on the numbering after the forward ones.
        board.add(backward, numbered("n", row + 1 + RowShift::ROWS),
                  poseOf(placeOf(-1, row) - Point{8, 0}));
        board.likeness.add(faces[RowShift::PLATFORM - 1]).at(placeOf(column, row));
    }
    // The marker comes second, to lie on top of the goal.
    for (const SymbolId part : {faces.back(), marker})
        board.likeness.add(part).at(placeOf(column, RowShift::ROWS));
    return board.finish();
}

}  // namespace lumora
