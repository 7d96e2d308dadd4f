#include "puzzles/tile_swap.h"

namespace lumora::level031 {

// A round picture in eight sectors, which swap with their neighbours but not across the stop.
MiniPuzzle puzzle62() {
    const TileSwap tables{
        .arr1 = {8, 7, 6, 5, 3, 4, 2, 1},
        .adjarr = joined({inOrder(8)}),
        .motion = {.pause = 200ms, .aboutPivot = true},
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 4, .returnView = 32};
}

}  // namespace lumora::level031
