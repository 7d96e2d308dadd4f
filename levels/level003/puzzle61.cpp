#include "puzzles/token_move.h"

namespace lumora::level003 {

// Three rows of five tokens each move on to another row.
MiniPuzzle puzzle61() {
    const TokenMove tables{
        .empty = 4,
        .frmarr = runs({{2, 5}, {4, 2}, {3, 5}, {4, 2}, {1, 5}}),
        .crctArr = runs({{1, 5}, {4, 2}, {2, 5}, {4, 2}, {3, 5}}),
        .adjarr = joined({{1, 2, 3, 4, 5},
                          {8, 9, 10, 11, 12},
                          {15, 16, 17, 18, 19},
                          {2, 6, 9, 13, 16},
                          {4, 7, 11, 14, 18}}),
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 13};
}

}  // namespace lumora::level003
