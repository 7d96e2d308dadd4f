#include "puzzles/tile_swap.h"

namespace lumora::level049 {

// A picture of four by three; any two tiles swap.
MiniPuzzle puzzle62() {
    const TileSwap tables{
        .arr1 = {5, 6, 7, 12, 9, 4, 8, 11, 10, 3, 2, 1},
        .z1finarray = {1, 2, 3, 10, 11, 8, 4, 9, 12, 7, 6, 5},
        .shape = {.columns = 4},
    };
    return {.number = 62,
            .rules = rulesOf(tables),
            .backRoom = 2,
            .returnView = 34,
            .clue = puzzle(58),
            .spends = {30}};
}

}  // namespace lumora::level049
