#include "puzzles/tile_swap.h"

namespace lumora::level021 {

// A picture of six by four; any two tiles swap.
MiniPuzzle puzzle61() {
    const TileSwap tables{
        .arr1 = reversed(24),
        .shape = {.columns = 6},
        .motion = {.pause = 0ms},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 17};
}

}  // namespace lumora::level021
