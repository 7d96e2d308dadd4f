#include "puzzles/tile_swap.h"

namespace lumora::level056 {

// A picture of four by four; any two tiles swap.
MiniPuzzle puzzle61() {
    const TileSwap tables{
        .arr1 = reversed(16),
        .shape = {.columns = 4},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 14};
}

}  // namespace lumora::level056
