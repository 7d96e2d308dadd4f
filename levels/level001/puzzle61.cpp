#include "puzzles/group_rotation.h"

namespace lumora::level001 {

// Two rings of six, put in order by turning them and by swapping neighbours.
MiniPuzzle puzzle61() {
    const GroupRotation tables{
        .array = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6},
        .final_array = {6, 3, 5, 1, 4, 2, 3, 5, 1, 4, 2, 6},
        .arrWheel = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
        .shape = {.rings = 2},
        .time = 500ms,
        .delay = 500ms,
        .swaps = true,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 16};
}

}  // namespace lumora::level001
