/*
 * Sets up a token board of 25 cells, ten of them empty, whose goal puts each token on the cell of
 * its own number.
 */
#include "puzzles/token_move.h"

namespace lumora::level049 {

// Fifteen tokens are sorted into five columns, which are joined only at the top.
MiniPuzzle puzzle61() {
    // Cell numbers don't follow the columns: the first runs 11, 6, 1, 21, 16. Cell 11 is a dead
    // end, so its token must go in before 6 and 1.
    const TokenMove tables{
        .mode = TokenMove::Mode::B,
        .empty = 16,
        .frmarr = {16, 14, 6,  1,  16, 12, 10, 16, 16, 9,  16, 2, 8,
                   16, 3,  16, 16, 4,  11, 7,  16, 5,  13, 15, 16},
        .crctArr = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                    14, 15, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16},
        .adjarr = joined({{11, 6, 1, 21, 16},
                          {12, 7, 2, 22, 17},
                          {13, 8, 3, 23, 18},
                          {14, 9, 4, 24, 19},
                          {15, 10, 5, 25, 20},
                          {16, 17, 18, 19, 20},
                          {21, 22, 23, 24, 25}}),
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 3, .returnView = 14};
}

}  // namespace lumora::level049
