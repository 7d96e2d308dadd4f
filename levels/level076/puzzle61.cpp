/*
 * Sets up a sliding puzzle on nineteen linked cells, where the pieces with frame 2 must come to
 * lie on six given cells.
 */
#include "puzzles/blank_slide.h"

namespace lumora::level076 {

// Six jewels must fill the path between the two fixed pieces.
MiniPuzzle puzzle61() {
    // Frame 4, the blank, starts on cell 18. Cells 3 and 19 are linked to no other cell.
    const BlankSlide tables{
        .frmArr2 = {2, 3, 1, 3, 2, 3, 2, 3, 3, 2, 3, 3, 3, 2, 3, 2, 3, 4, 1},
        .array = pathGoal(19, {2, 7, 8, 9, 10, 14}, 2),
        .cArr2 = joined({{1, 2, 7, 12},
                         {1, 6, 11, 15},
                         {6, 7, 8, 9, 10},
                         {9, 4, 5, 10, 14, 18},
                         {11, 12, 13},
                         {8, 13, 16, 17, 18},
                         {19}}),
        .blank = 4,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 25};
}

}  // namespace lumora::level076
