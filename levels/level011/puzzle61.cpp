#include "puzzles/tile_swap.h"

namespace lumora::level011 {

// A picture of five by five; any two tiles swap.
MiniPuzzle puzzle61() {
    const TileSwap tables{
        .arr1 = reversed(25),
        .shape = {.columns = 5},
        .motion = {.pause = 0ms},
        .glow2 = {.kind = Filter::Kind::InnerGlow, .color = 0x6600ff, .strength = 10},
        .delay = 0ms,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 22};
}

}  // namespace lumora::level011
