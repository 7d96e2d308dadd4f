#include "puzzles/token_move.h"

namespace lumora::level087 {

// Two rings of four trade their tokens over a third ring between them.
MiniPuzzle puzzle61() {
    const TokenMove tables{
        .empty = 3,
        .frmarr = runs({{2, 4}, {3, 2}, {1, 4}}),
        .crctArr = runs({{1, 4}, {3, 2}, {2, 4}}),
        .adjarr = joined({{1, 2, 3, 4, 1}, {3, 5, 7, 6, 3}, {7, 8, 9, 10, 7}}),
        .trail = true,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 15};
}

}  // namespace lumora::level087
