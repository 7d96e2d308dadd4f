/*
 * Builds mini puzzle 61: sixteen tokens of four kinds and five empty cells on a board of 21.
 */
#include "puzzles/token_move.h"

namespace lumora::level055 {

// Four kinds of token are gathered, each in its own corner.
MiniPuzzle puzzle61() {
    // Start and goal must hold the same frames: four each of 1 to 4 and five blanks, 21 in both.
    const TokenMove tables{
        .mode = TokenMove::Mode::B,
        .empty = 5,
        .frmarr = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 5},
        .crctArr = runs({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 5}}),
        .adjarr = joined({{17, 1, 2, 3, 18, 5, 6, 7, 21, 9, 10, 11, 20, 13, 14, 15, 17},
                          {17, 4, 18, 8, 21, 12, 20, 16, 17},
                          {2, 4, 19, 12, 10},
                          {6, 8, 19, 16, 14}}),
        .glow = RED_GLOW,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 3, .returnView = 16};
}

}  // namespace lumora::level055
