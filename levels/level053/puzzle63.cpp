#include "puzzles/blank_slide.h"

namespace lumora::level053 {

// Four pairs on a wheel, to be put the other way round.
MiniPuzzle puzzle63() {
    const BlankSlide tables{
        .frmArr2 = {4, 4, 3, 3, 2, 2, 1, 1, 5},
        .array = {1, 1, 2, 2, 3, 3, 4, 4, 5},
        .cArr2 = wheelNeighbours(8, {2, 4, 6, 8}),
        .blank = 5,
        .shape = {.hub = true},
        .time = 500ms,
    };
    return {.number = 63,
            .rules = rulesOf(tables),
            .backRoom = 4,
            .returnView = 21,
            .clue = puzzle(42),
            .spends = {16, 17},
            .returnsOnlyFromItsLabel = true};
}

}  // namespace lumora::level053
