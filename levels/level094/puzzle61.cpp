#include "puzzles/sliding_block.h"

namespace lumora::level094 {

// The big block has to cross the board to the gate in the far corner.
MiniPuzzle puzzle61() {
    const SlidingBlock tables{
        .columns = 5,
        .start =
            "hh..b"
            "hh..b"
            ".affc"
            ".addc"
            "eeg..",
        .targets = {{'h', 24}},
        .delay = 0ms,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 18};
}

}  // namespace lumora::level094
