#include "puzzles/tile_turning.h"

namespace lumora::level105 {

// A picture of four by four, whose tiles turn by quarters or by halves.
MiniPuzzle puzzle61() {
    const TileStepping tables{
        .frmarr = Frames(16, 2),
        .lengths = {4, 2, 4, 4, 2, 4, 2, 4, 4, 4, 4, 2, 4, 2, 4, 4},
        .shape = {.columns = 4},
        .sound = "click",
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 4, .returnView = 11};
}

}  // namespace lumora::level105
