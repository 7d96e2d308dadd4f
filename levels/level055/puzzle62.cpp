/*
 * Builds mini puzzle 62, a board of 25 cells where just four cells decide the win.
 */
#include "puzzles/token_move.h"

namespace lumora::level055 {

// Four marked tokens leave their rings and travel the corridor to their own cells.
MiniPuzzle puzzle62() {
    // Cells left at ANY_FRAME don't count towards the goal, so the plain tokens of frame 5 may end
    // up anywhere. Token 1, for example, starts in cell 13 and must reach cell 6.
    Frames goal(25, ANY_FRAME);
    for (const auto& [cell, frame] : {std::pair{6, 1}, {13, 2}, {14, 3}, {15, 4}})
        goal[cell - 1] = frame;
    const TokenMove tables{
        .mode = TokenMove::Mode::C,
        .empty = 6,
        .frmarr = {2, 5, 5, 5, 3, 5, 5, 5, 4, 5, 5, 5, 1, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6},
        .crctArr = goal,
        .adjarr = joined({{1, 2, 4, 3, 1},
                          {5, 6, 8, 7, 5},
                          {9, 10, 12, 11, 9},
                          {13, 14, 15, 16, 13},
                          {4, 17, 18, 20, 21, 22, 24},
                          {18, 19, 14},
                          {7, 23, 24, 25, 9}}),
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 2, .returnView = 32};
}

}  // namespace lumora::level055
