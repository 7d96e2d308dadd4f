#include "puzzles/blank_slide.h"

namespace lumora::level078 {

// A wheel of six with four spokes.
MiniPuzzle puzzle61() {
    const BlankSlide tables{
        .frmArr2 = {3, 5, 6, 1, 4, 2, 7},
        .cArr2 = joined({{1, 2, 3, 6, 5, 4, 1}, {1, 7, 6}, {3, 7, 4}}),
        .time = 500ms,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 3, .returnView = 22};
}

}  // namespace lumora::level078
