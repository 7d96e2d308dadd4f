#include "puzzles/group_rotation.h"

namespace lumora::level029 {

// Four turning squares bring the four odd tokens into the corners.
MiniPuzzle puzzle61() {
    const GroupRotation tables{
        .array = {2, 2, 2, 2, 1, 1, 1, 1, 1},
        .final_array = {2, 1, 2, 1, 1, 1, 2, 1, 2},
        .arrWheel = gridSquares(3, 3),
        .shape = {.columns = 3},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 20};
}

}  // namespace lumora::level029
