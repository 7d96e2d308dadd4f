#include "puzzles/blank_slide.h"

namespace lumora::level059 {

// A sliding picture of three by two.
MiniPuzzle puzzle61() {
    const BlankSlide tables{
        .frmArr2 = {5, 6, 4, 2, 3, 1},
        .array = {1, 2, 3, 4, 6, 5},
        .cArr2 = joined({{1, 2, 3, 5, 6, 4, 1}, {2, 6}}),
        .time = 500ms,
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 3, .returnView = 19};
}

}  // namespace lumora::level059
