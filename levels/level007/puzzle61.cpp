#include "puzzles/tile_swap.h"

namespace lumora::level007 {

// A picture of six by six; any two tiles swap.
MiniPuzzle puzzle61() {
    const TileSwap tables{
        .arr1 = reversed(36),
        .shape = {.columns = 6},
    };
    return {.number = 61,
            .rules = rulesOf(tables),
            .backRoom = 4,
            .returnView = 14,
            .clue = puzzle(53)};
}

}  // namespace lumora::level007
