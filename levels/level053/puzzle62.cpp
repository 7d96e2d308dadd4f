/*
 * Builds mini puzzle 62 from ten starting values and six overlapping groups of three cells; cells
 * 5 and 6 each belong to four groups.
 */
#include "puzzles/group_rotation.h"

namespace lumora::level053 {

// Six turning triangles.
MiniPuzzle puzzle62() {
    const GroupRotation tables{
        .array = {4, 9, 7, 5, 8, 1, 6, 3, 10, 2},
        .arrWheel = {{1, 5, 4}, {2, 6, 5}, {3, 7, 6}, {4, 5, 8}, {5, 6, 9}, {6, 7, 10}},
        .time = 500ms,
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 2, .returnView = 29};
}

}  // namespace lumora::level053
