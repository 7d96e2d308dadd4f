#include "puzzles/blank_slide.h"

namespace lumora::level048 {

// A ring of ten, half of it joined to the hub.
MiniPuzzle puzzle62() {
    const BlankSlide tables{
        .frmArr2 = {6, 5, 6, 4, 6, 3, 6, 2, 6, 1, 7},
        .array = {1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 7},
        .cArr2 = wheelNeighbours(10, {6, 7, 8, 9, 10}),
        .blank = 7,
        .shape = {.hub = true},
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 3, .returnView = 31};
}

}  // namespace lumora::level048
