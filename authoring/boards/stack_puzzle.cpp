/*
 * Builds the board of a picture that is cut into cells and piled up in columns. The solved
 * arrangement fixes how much of the cover is used and which piece belongs to which frame. The
 * pieces serve twice: in their places in the likeness, and as the frames of one shared cell clip
 * that is repeated over the stacks.
 */
#include "levels/level013/stack_puzzle.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/board_builder.h"
#include "authoring/boards/families.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr int HEIGHT = StackPuzzle::HEIGHT;
constexpr Rect CELL{-36, -27, 72, 54};

// Level 0 is the bottom cell, and y shrinks going up: stack 1, level 2 lies at 156 + 92 = 248 and
// 381 - 108 = 273.
Point placeOf(int stack, int level) {
    return {156.f + 92 * stack, 381 - CELL.height * level};
}

}  // namespace

Board draw(const Studio& studio, const BoardFile&, const StackPuzzle& rules) {
    const int stacks = static_cast<int>(rules.ansArrr.size());
    const int rows = static_cast<int>(rules.ansArrr.front().size());
    // Cover units to one board unit. The window's height is scaled by it too, so a piece keeps the
    // 72 to 54 shape of its cell.
    const float toCover = COVER.width / (stacks * CELL.width);
    const Rect window = Rect::around(COVER.centre(), COVER.width, rows * CELL.height * toCover);
    const Rect thumbnail = Rect::around({560, 246}, 132, 132 * window.height / window.width);

    std::string ground =
        board_art::tray(thumbnail) + board_art::cover(studio.theme, window, thumbnail);
    for (int stack = 0; stack < stacks; ++stack) {
        const Point top = placeOf(stack, HEIGHT - 1) + Point{CELL.x, CELL.y};
        ground += board_art::tray({top.x, top.y, CELL.width, HEIGHT * CELL.height});
        for (int level = 0; level < HEIGHT; ++level) {
            // The cells above the picture are room to move pieces through: drawn as empty
            // places, so that they do not read as a part of the picture gone dark.
            const std::string look =
                level < rows
                    ? R"(fill="#fff" opacity=".06")"
                    : R"(fill="#f3dca0" fill-opacity=".14" stroke="#f3dca0" stroke-opacity=".55" stroke-width="1.6" stroke-dasharray="5 4")";
            ground += svg::placed(svg::rect(CELL.grown(-5), 4, look), placeOf(stack, level));
        }
    }
    BoardBuilder board(studio, ground);

    std::vector<SymbolId> faces(StackPuzzle::EMPTY - 1);
    for (int stack = 0; stack < stacks; ++stack) {
        for (int level = 0; level < rows; ++level) {
            const float width = window.width / stacks;
            const float height = window.height / rows;
            const Rect part{stack * width, window.bottom() - (level + 1) * height, width, height};
            const SymbolId face = coverPiece(studio, part, CELL.width);
            // Frames count from 1, so the arrangement must hold values from 1 to EMPTY - 1; EMPTY
            // itself would fall past the end of `faces`.
            faces[rules.ansArrr[stack][level] - 1] = face;
            board.likeness.add(face).at(placeOf(stack, level));
        }
    }

    SymbolBuilder cell = flipBook(faces, StackPuzzle::EMPTY);
    cell.shape(CELL).add(areaOf(studio, CELL.grown(-10)), "hit").inert();
    const SymbolId cellClip = studio.movie.add(cell);
    // Numbers run up one stack before the next: index HEIGHT is the bottom cell of the second
    // stack.
    for (int index = 0; index < stacks * HEIGHT; ++index)
        board.clip.add(cellClip, numbered("i", index + 1))
            .at(placeOf(index / HEIGHT, index % HEIGHT));
    board.clip.add(cellClip, "z62Dmc").at(-150, 0).inert();
    return board.finish();
}

}  // namespace lumora
