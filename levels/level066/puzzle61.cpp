#include "puzzles/tile_turning.h"

namespace lumora::level066 {

// A picture of four by four; a tap gives a tile a quarter turn.
MiniPuzzle puzzle61() {
    const TileStepping tables{
        .frmarr = {4, 2, 3, 4, 4, 3, 2, 2, 3, 4, 3, 2, 3, 1, 4, 3},
        .shape = {.columns = 4},
        .animated = true,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 17};
}

}  // namespace lumora::level066
