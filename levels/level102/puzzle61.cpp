#include "puzzles/blank_slide.h"

namespace lumora::level102 {

// A sliding picture of six by six.
MiniPuzzle puzzle61() {
    const BlankSlide tables{
        .frmArr2 = reversed(36),
        .cArr2 = gridNeighbours(6, 6),
        .shape = {.columns = 6},
        .time = 500ms,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 4, .returnView = 25};
}

}  // namespace lumora::level102
