#include "puzzles/group_rotation.h"

namespace lumora::level056 {

// Two triangles with two tails each; every button swaps the ends of its link.
MiniPuzzle puzzle62() {
    const GroupRotation tables{
        .array = {5, 4, 3, 2, 1, 10, 9, 8, 7, 6},
        .arrWheel =
            {{1, 9}, {1, 3}, {3, 7}, {1, 7}, {3, 5}, {2, 10}, {2, 4}, {4, 8}, {2, 8}, {4, 6}},
    };
    return {.number = 62,
            .rules = rulesOf(tables),
            .backRoom = 3,
            .returnView = 31,
            .clue = puzzle(44),
            .spends = {28}};
}

}  // namespace lumora::level056
