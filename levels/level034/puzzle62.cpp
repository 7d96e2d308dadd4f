#include "puzzles/token_move.h"

namespace lumora::level034 {

// Four kinds of token, three of each, sorted into the rows of a board of three by five whose
// lowest row is left empty. Eleven moves sort them at best.
MiniPuzzle puzzle62() {
    constexpr int EMPTY = 5;
    // clang-format off
    const TokenMove tables{.mode = TokenMove::Mode::B,
                           .empty = EMPTY,
                           .frmarr = {EMPTY, 2,     1,
                                      1,     3,     2,
                                      1,     2,     3,
                                      3,     EMPTY, 4,
                                      4,     4,     EMPTY},
                           .crctArr = {1,     1,     1,
                                       2,     2,     2,
                                       3,     3,     3,
                                       4,     4,     4,
                                       EMPTY, EMPTY, EMPTY},
                           .adjarr = gridNeighbours(3, 5),
                           .shape = {.columns = 3}};
    // clang-format on
    return {.number = 62, .rules = rulesOf(tables)};
}

}  // namespace lumora::level034
