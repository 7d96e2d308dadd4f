#include "puzzles/group_rotation.h"

namespace lumora::level058 {

// Three rings that cross, to be sorted into a kind of token each.
MiniPuzzle puzzle62() {
    const GroupRotation tables{
        .array = runs({{1, 20}, {3, 10}, {2, 10}}),
        .final_array =
            runs({{1, 1}, {3, 4}, {1, 1}, {3, 6}, {1, 1}, {2, 6}, {1, 1}, {2, 4}, {1, 16}}),
        .arrWheel = {inOrder(12),
                     {13, 25, 26, 27, 20, 28, 29, 30, 31, 32, 6, 33, 34, 35, 1, 36, 37, 38, 39, 40},
                     {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 4, .returnView = 32};
}

}  // namespace lumora::level058
