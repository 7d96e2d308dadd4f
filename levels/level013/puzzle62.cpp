#include "levels/level013/stack_puzzle.h"

namespace lumora::level013 {

// A picture whose four columns stand the wrong way round.
MiniPuzzle puzzle62() {
    const StackPuzzle tables{
        .z62arr = {{16, 15, 14, 13}, {12, 11, 10, 9}, {8, 7, 6, 5}, {4, 3, 2, 1}},
        .ansArrr = {{4, 3, 2, 1}, {8, 7, 6, 5}, {12, 11, 10, 9}, {16, 15, 14, 13}},
    };
    return {.number = 62,
            .rules = rulesOf(tables),
            .backRoom = 4,
            .returnView = 29,
            .clue = puzzle(35),
            .armedWithoutClue = true};
}

}  // namespace lumora::level013
