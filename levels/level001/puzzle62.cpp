#include "puzzles/tile_swap.h"

namespace lumora::level001 {

// A picture of five by five, restored by swapping neighbours.
MiniPuzzle puzzle62() {
    const TileSwap tables{
        .arr1 = {12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1, 25,
                 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13},
        .adjarr = gridNeighbours(5, 5),
        .shape = {.columns = 5},
        .motion = {.time = 500ms, .pause = 500ms},
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 4, .returnView = 28};
}

}  // namespace lumora::level001
