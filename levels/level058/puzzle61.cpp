#include "puzzles/tile_swap.h"

namespace lumora::level058 {

// Eight kinds of token, sorted into a column each.
MiniPuzzle puzzle61() {
    const TileSwap tables{
        .arr1 = {8, 7, 6, 5, 4, 3, 2, 1, 8, 7, 6, 5, 4, 3, 2, 1, 8, 7, 6, 5, 4, 3, 2, 1},
        .z1finarray = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 13};
}

}  // namespace lumora::level058
