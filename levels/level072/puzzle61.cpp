#include "puzzles/blank_slide.h"

namespace lumora::level072 {

// A wheel of twelve that lacks three spokes.
MiniPuzzle puzzle61() {
    const BlankSlide tables{
        .frmArr2 = {8, 5, 2, 4, 7, 6, 9, 1, 3, 12, 13, 10, 11},
        .cArr2 = wheelNeighbours(12, {2, 3, 4, 5, 7, 8, 9, 10, 11}),
        .shape = {.hub = true},
        .time = 500ms,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 12};
}

}  // namespace lumora::level072
