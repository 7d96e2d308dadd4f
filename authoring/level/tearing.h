#pragma once

#include <vector>

#include "platform/timeline/geometry.h"

namespace lumora {

/// The sheet that the pieces of a clue make up, in the coordinates of the board they lie on.
inline constexpr Rect TORN_SHEET{0, 0, 300, 190};

/// Where a clue on a torn sheet lies, and the signs in it that it shows.
struct LaidClue {
    Rect cell;
    std::vector<Rect> shown;
    /// Its signs are heaps of things to count, which a tear through would make two counts.
    bool counted = false;
};

/// Where a sheet is torn: the lines of its tears, its edges included, down it and across it.
/// Its pieces are the cells between them, row by row.
struct Tearing {
    std::vector<float> downs{TORN_SHEET.x, TORN_SHEET.right()};
    std::vector<float> acrosses{TORN_SHEET.y, TORN_SHEET.bottom()};

    /// Into `pieces` strips of one width, or into rows of them.
    static Tearing even(int pieces, int rows = 1);

    int columns() const { return static_cast<int>(downs.size()) - 1; }
    int rows() const { return static_cast<int>(acrosses.size()) - 1; }
    int pieces() const { return columns() * rows(); }
    Rect piece(int index) const;
    /// Where a piece lies while the pieces are still apart, in the wrong order: a strip where
    /// the strips reversed would put it, a cell in the cell across the middle.
    Point misplaced(int index) const;
};

/// Tears a sheet into `pieces` so that every piece carries some of the signs that its clues
/// show, and no clue stays whole on one piece: strips of one width where they do, else strips
/// torn between the signs, else rows of strips.
Tearing tearingFor(int pieces, const std::vector<LaidClue>& clues);

}  // namespace lumora
