#include "puzzles/token_move.h"

namespace lumora::level021 {

// One marked token must get through the crowd to the far end.
MiniPuzzle puzzle62() {
    const TokenMove tables{
        .empty = 3,
        .frmarr = runs({{1, 1}, {2, 8}, {3, 2}}),
        .crctArr = runs({{ANY_FRAME, 10}, {1, 1}}),
        .adjarr = joined({{3, 4, 7, 10, 9, 6, 3}, {1, 3, 2, 5}, {8, 9, 11}}),
        .trail = true,
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 4, .returnView = 32};
}

}  // namespace lumora::level021
