#include "puzzles/tile_swap.h"

namespace lumora::level019 {

// Four arms whose tokens can only pass each other through the hub.
MiniPuzzle puzzle61() {
    const TileSwap tables{
        .arr1 = {8, 7, 6, 5, 4, 3, 2, 1, 9},
        .adjarr = joined({{1, 5, 9}, {2, 6, 9}, {3, 7, 9}, {4, 8, 9}}),
        .motion = {.pause = 0ms},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 20};
}

}  // namespace lumora::level019
