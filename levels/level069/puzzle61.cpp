#include "puzzles/tile_turning.h"

namespace lumora::level069 {

// Six dials, three of which also drive another.
MiniPuzzle puzzle61() {
    const TileStepping tables{
        .frmarr = {10, 8, 6, 4, 2, 12},
        .crarr = {12, 2, 4, 6, 8, 10},
        .lengths = Frames(6, 12),
        .adjarr = {{4}, {}, {2}, {}, {}, {1}},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 3, .returnView = 23};
}

}  // namespace lumora::level069
