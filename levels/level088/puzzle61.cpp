#include "levels/level088/row_shift.h"

namespace lumora::level088 {

// A ball that is handed down from platform to platform.
MiniPuzzle puzzle61() {
    const RowShift tables{.platforms = {8, 14, 20, 33, 39, 47, 60, 65}, .goal = 79};
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 14};
}

}  // namespace lumora::level088
