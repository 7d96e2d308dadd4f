#include "puzzles/token_move.h"

namespace lumora::level035 {

// Counters worth 1 to 8 on two rows of five, with two holes to move them through. The three
// ringed cells of the upper row must add up to 18, which three sets of counters do.
MiniPuzzle puzzle62() {
    constexpr int EMPTY = 9;
    const TokenMove tables{.mode = TokenMove::Mode::B,
                           .empty = EMPTY,
                           .frmarr = {6, 1, 2, 3, EMPTY, EMPTY, 4, 5, 8, 7},
                           .crctArr = Frames(10, ANY_FRAME),
                           .sum = TokenMove::Sum{.cells = {2, 3, 4}, .total = 18},
                           .adjarr = gridNeighbours(5, 2),
                           .shape = {.columns = 5}};
    return {.number = 62, .rules = rulesOf(tables)};
}

}  // namespace lumora::level035
