#include "puzzles/token_move.h"

namespace lumora::level086 {

// Two groups of five change places through three empty cells.
MiniPuzzle puzzle61() {
    const TokenMove tables{
        .empty = 11,
        .frmarr = {6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 11, 11, 11},
        .crctArr = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11},
        .adjarr =
            joined({{1, 2, 3, 4, 2, 5, 4, 12, 5, 13, 12}, {6, 7, 8, 9, 7, 10, 9, 11, 10, 13, 11}}),
        .trail = true,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 3, .returnView = 24};
}

}  // namespace lumora::level086
