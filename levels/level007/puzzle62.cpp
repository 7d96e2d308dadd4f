#include "puzzles/group_rotation.h"

namespace lumora::level007 {

// Two triangles that trade their tokens over a bridge.
MiniPuzzle puzzle62() {
    const GroupRotation tables{
        .array = {5, 4, 7, 6, 3, 2, 1},
        .arrWheel = {{1, 2, 3}, {2, 4}, {4, 6}, {5, 6, 7}},
    };
    return {.number = 62,
            .rules = rulesOf(tables),
            .backRoom = 3,
            .returnView = 32,
            .clue = puzzle(49)};
}

}  // namespace lumora::level007
