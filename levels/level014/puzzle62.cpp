#include "puzzles/sliding_block.h"

namespace lumora::level014 {

// Four jewels in a crowd of plain blocks, each to be brought to the corner behind the others.
MiniPuzzle puzzle62() {
    const SlidingBlock tables{
        .columns = 5,
        .start =
            ".abc."
            "dpeqf"
            "gh.ij"
            "krlsm"
            ".n.o.",
        .targets = {{'s', 0}, {'q', 20}, {'r', 4}, {'p', 24}},
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 2, .returnView = 35};
}

}  // namespace lumora::level014
