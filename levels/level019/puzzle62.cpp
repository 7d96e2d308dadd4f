#include "puzzles/token_move.h"

namespace lumora::level019 {

// Two lines of five trade their tokens over a bridge with one siding.
MiniPuzzle puzzle62() {
    const TokenMove tables{
        .empty = 11,
        .frmarr = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 11, 11, 11, 11},
        .crctArr = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11, 11},
        .adjarr = joined({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {2, 12, 13, 14, 7}, {13, 11}}),
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 2, .returnView = 30};
}

}  // namespace lumora::level019
