#include "puzzles/blank_slide.h"

namespace lumora::level105 {

// Four arms of three around a hub; each trades its tokens with the arm it is linked to.
MiniPuzzle puzzle62() {
    const BlankSlide tables{
        .frmArr2 = {4, 4, 4, 1, 1, 1, 3, 3, 3, 2, 2, 2, 5},
        .array = {3, 3, 3, 2, 2, 2, 4, 4, 4, 1, 1, 1, 5},
        .cArr2 = joined({{13, 2, 1, 3, 13},
                         {13, 5, 4, 6, 13},
                         {13, 8, 7, 9, 13},
                         {13, 11, 10, 12, 13},
                         {2, 3, 9, 8},
                         {5, 6, 12, 11}}),
        .blank = 5,
        .time = 500ms,
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 3, .returnView = 28};
}

}  // namespace lumora::level105
