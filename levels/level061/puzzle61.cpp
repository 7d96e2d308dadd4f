#include "puzzles/tile_swap.h"

namespace lumora::level061 {

// A ring of twelve whose neighbours swap.
MiniPuzzle puzzle61() {
    const TileSwap tables{
        .arr1 = {4, 6, 8, 14, 16, 12, 5, 7, 15, 9, 1, 3},
        .z1finarray = {6, 8, 4, 12, 14, 16, 5, 7, 9, 15, 1, 3},
        .adjarr = joined({{1, 2, 3, 6, 9, 8, 12, 11, 10, 7, 4, 5, 1}}),
        .delay = 300ms,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 17};
}

}  // namespace lumora::level061
