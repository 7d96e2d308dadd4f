#include "puzzles/blank_slide.h"

namespace lumora::level020 {

// A sliding picture of six by four.
MiniPuzzle puzzle62() {
    const BlankSlide tables{
        .frmArr2 = {24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                    12, 11, 10, 2,  5,  6,  8,  1,  3,  4,  9,  7},
        .cArr2 = gridNeighbours(6, 4),
        .shape = {.columns = 6},
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 2, .returnView = 41};
}

}  // namespace lumora::level020
