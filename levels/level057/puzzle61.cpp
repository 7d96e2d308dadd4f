#include "puzzles/token_move.h"

namespace lumora::level057 {

// Two armies change sides; a token may move to any empty cell.
MiniPuzzle puzzle61() {
    const TokenMove tables{
        .mode = TokenMove::Mode::B,
        .empty = 3,
        .frmarr = runs({{3, 1}, {2, 23}, {3, 1}, {1, 4}, {3, 1}, {1, 19}}),
        .crctArr = runs({{1, 19}, {3, 1}, {1, 4}, {3, 2}, {2, 23}}),
        .glow = RED_GLOW,
        .pickClear = 490ms,
    };
    return {.number = 61,
            .rules = rulesOf(tables),
            .backRoom = 1,
            .returnView = 21,
            .clue = puzzle(60)};
}

}  // namespace lumora::level057
