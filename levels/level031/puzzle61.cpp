#include "puzzles/tile_swap.h"

namespace lumora::level031 {

// A picture of four by four; any two tiles swap.
MiniPuzzle puzzle61() {
    const TileSwap tables{
        .arr1 = {16, 15, 14, 13, 12, 10, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1},
        .shape = {.columns = 4},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 3, .returnView = 13};
}

}  // namespace lumora::level031
