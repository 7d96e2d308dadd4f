#include "puzzles/pointer_dial.h"

namespace lumora::level028 {

// Five of eight marks, to be reached in turns of two, five and seven.
MiniPuzzle puzzle62() {
    const DialSequence tables{.steps = {2, 5, 7}, .goal = {3, 6, 5, 7, 2}};
    return {.number = 62,
            .rules = rulesOf(tables),
            .backRoom = 3,
            .returnView = 14,
            .clue = puzzle(65)};
}

}  // namespace lumora::level028
