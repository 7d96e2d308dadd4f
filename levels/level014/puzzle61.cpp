#include "puzzles/group_rotation.h"

namespace lumora::level014 {

// Eight turning squares sort five kinds of token into the corners and the middle.
MiniPuzzle puzzle61() {
    const GroupRotation tables{
        .array = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 5},
        .final_array = {1, 1, 5, 1, 2, 2, 2, 5, 4, 5, 4, 4, 5, 3, 3, 3},
        .arrWheel = {{1, 2, 3, 4},
                     {2, 5, 8, 3},
                     {5, 6, 7, 8},
                     {4, 3, 10, 9},
                     {8, 7, 14, 13},
                     {9, 10, 11, 12},
                     {10, 13, 16, 11},
                     {13, 14, 15, 16}},
        .time = 500ms,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 21};
}

}  // namespace lumora::level014
