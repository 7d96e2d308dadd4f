#include "puzzles/group_rotation.h"

namespace lumora::level024 {

// Four wheels that trade tokens with each other and with the middle, until each has one kind.
MiniPuzzle puzzle62() {
    const GroupRotation tables{
        .array = runs({{5, 4}, {4, 8}, {3, 8}, {2, 8}, {1, 8}}),
        .final_array = runs({{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 4}}),
        .arrWheel = {{1, 2, 3, 4, 5, 6, 7, 8},
                     {9, 10, 11, 12, 13, 14, 15, 16},
                     {17, 18, 19, 20, 21, 22, 23, 24},
                     {25, 26, 27, 28, 29, 30, 31, 32},
                     {4, 33},
                     {14, 34},
                     {32, 36},
                     {18, 35},
                     {2, 16},
                     {12, 26},
                     {20, 30},
                     {6, 24}},
        .delay = 500ms,
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 1, .returnView = 25};
}

}  // namespace lumora::level024
