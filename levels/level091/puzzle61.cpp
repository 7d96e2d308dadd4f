#include "puzzles/tile_swap.h"

namespace lumora::level091 {

// A ring of twelve, the wrong way round, whose neighbours swap.
MiniPuzzle puzzle61() {
    const TileSwap tables{
        .arr1 = reversed(12),
        .adjarr = wheelNeighbours(12),
        .delay = 300ms,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 22};
}

}  // namespace lumora::level091
