#include "puzzles/sliding_block.h"

namespace lumora::level053 {

// The jewels start in the corners and meet in the middle, between four long blocks.
MiniPuzzle puzzle61() {
    const SlidingBlock tables{
        .columns = 6,
        .start =
            "p.aa.q"
            "bef.gc"
            "bhijkc"
            ".lmno."
            "r.dd.s",
        .targets = {{'s', 8}, {'q', 20}, {'r', 9}, {'p', 21}},
        .myBlur = {.color = 0xff0000, .blur = 6},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 4, .returnView = 12};
}

}  // namespace lumora::level053
