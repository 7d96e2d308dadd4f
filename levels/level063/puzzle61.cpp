#include "levels/level063/discs_and_tubes.h"

namespace lumora::level063 {

// Sixteen balls, to be sorted onto four discs by way of the middle one.
MiniPuzzle puzzle61() {
    const DiscsAndTubes tables{
        .start = {{{2, 3, 1, 4}, {4, 2, 3, 1}, {1, 2, 3, 4}, {4, 3, 2, 1}, {5, 6, 5, 6}}},
        .goal = {2, 1, 3, 4},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 14};
}

}  // namespace lumora::level063
