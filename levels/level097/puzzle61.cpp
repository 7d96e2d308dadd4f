/*
 * Sets up twenty cells in seven overlapping groups of four, where cell 7, for one, lies in both
 * the first and the fourth.
 */
#include "puzzles/group_rotation.h"

namespace lumora::level097 {

// Seven turning squares.
MiniPuzzle puzzle61() {
    // Turns only move values, so both arrays must hold the same ones, here four each of 1 to 5.
    const GroupRotation tables{
        .array = {4, 4, 3, 3, 5, 4, 4, 3, 3, 5, 5, 2, 2, 1, 1, 5, 2, 2, 1, 1},
        .final_array = {2, 2, 1, 1, 5, 2, 2, 1, 1, 5, 5, 3, 3, 4, 4, 5, 3, 3, 4, 4},
        .arrWheel = {{1, 2, 7, 6},
                     {3, 4, 9, 8},
                     {5, 6, 12, 11},
                     {7, 8, 14, 13},
                     {9, 10, 16, 15},
                     {12, 13, 18, 17},
                     {14, 15, 20, 19}},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 22};
}

}  // namespace lumora::level097
