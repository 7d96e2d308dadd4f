#include "puzzles/token_move.h"

namespace lumora::level048 {

// Eight tokens are sorted into a chain, by way of its loops and a siding.
MiniPuzzle puzzle61() {
    const TokenMove tables{
        .empty = 9,
        .frmarr = {9, 4, 6, 9, 8, 7, 9, 5, 2, 9, 3, 1, 9},
        .crctArr = {1, 3, 2, 5, 7, 8, 6, 4, 9, 9, 9, 9, 9},
        .adjarr = joined({{1, 2, 3, 4, 5, 6, 7, 8}, {3, 11, 10, 9, 7}, {4, 10}, {9, 5, 12, 13}}),
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 16};
}

}  // namespace lumora::level048
