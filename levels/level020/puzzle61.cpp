#include "levels/level020/gear_chain.h"

namespace lumora::level020 {

// Eight gears must fill the marked path from the driving gear to the one in the far corner.
MiniPuzzle puzzle61() {
    const BlankSlide slide{
        .frmArr2 = {3, 3, 2, 3, 2, 3, 2,  //
                    3, 2, 3, 2, 3, 3, 3,  //
                    3, 2, 3, 2, 3, 3, 3,  //
                    2, 3, 2, 3, 2, 3, 4},
        .array = pathGoal(28, {23, 16, 9, 2, 3, 4, 5, 6}, GearChain::GEAR),
        .cArr2 = gridNeighbours(7, 4),
        .blank = 4,
        .fixed = {7, 22},
        .shape = {.columns = 7},
    };
    return {.number = 61,
            .rules = rulesOf(GearChain{.slide = slide, .driver = 22}),
            .backRoom = 3,
            .returnView = 21,
            .clue = puzzle(48)};
}

}  // namespace lumora::level020
