#include "puzzles/token_move.h"

namespace lumora::level101 {

// Six tokens cross a web of nine cells.
MiniPuzzle puzzle61() {
    const TokenMove tables{
        .empty = 7,
        .frmarr = {3, 5, 4, 7, 7, 7, 2, 1, 6},
        .crctArr = {2, 1, 6, 7, 7, 7, 3, 5, 4},
        .adjarr =
            joined({{1, 2, 7, 9, 8, 3, 1}, {3, 4, 5, 6, 7}, {1, 4, 8, 5, 1}, {2, 5, 9, 6, 2}}),
        .trail = true,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 23};
}

}  // namespace lumora::level101
