#include "puzzles/tile_turning.h"

namespace lumora::level011 {

// A picture of three by three, four of whose tiles lie turned.
MiniPuzzle puzzle62() {
    const TileTurning tables{
        .nearr = {0, 0, -90, 90, -90, 0, 0, 0, -90},
        .shape = {.columns = 3},
    };
    return {.number = 62,
            .rules = rulesOf(tables),
            .backRoom = 4,
            .returnView = 30,
            .returnsOnlyFromItsLabel = true,
            // A skip comes back with input on, and the board's reveal takes presses as it plays.
            .skipReturnsOnlyFromItsLabel = false};
}

}  // namespace lumora::level011
