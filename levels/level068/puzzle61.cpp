#include "puzzles/token_move.h"

namespace lumora::level068 {

// Two loops trade their tokens through the one cell they share.
MiniPuzzle puzzle61() {
    const TokenMove tables{
        .empty = 3,
        .frmarr = runs({{2, 4}, {1, 4}, {3, 5}}),
        .crctArr = runs({{1, 4}, {2, 4}, {3, 5}}),
        .adjarr = joined({{9, 11, 1, 3, 2, 4, 10, 9}, {9, 12, 5, 7, 6, 8, 13, 9}}),
        .glow = {.kind = Filter::Kind::InnerGlow, .color = 0x0dfd01, .blur = 5},
        .trail = true,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 3, .returnView = 14};
}

}  // namespace lumora::level068
