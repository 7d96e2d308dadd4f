#include "puzzles/token_move.h"

namespace lumora::level071 {

// A comb: the tokens of each arm move to another arm, by way of the corridor.
MiniPuzzle puzzle61() {
    const TokenMove tables{
        .empty = 7,
        .frmarr = runs({{1, 4}, {3, 4}, {2, 4}, {5, 4}, {4, 4}, {6, 4}, {7, 6}}),
        .crctArr = runs({{6, 4}, {2, 4}, {5, 4}, {4, 4}, {3, 4}, {1, 4}, {7, 6}}),
        .adjarr = joined({{1, 2, 3, 4, 30},
                          {5, 6, 7, 8, 29},
                          {9, 10, 11, 12, 28},
                          {13, 14, 15, 16, 27},
                          {17, 18, 19, 20, 26},
                          {21, 22, 23, 24, 25},
                          {25, 26, 27, 28, 29, 30}}),
        .trail = true,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 22};
}

}  // namespace lumora::level071
