#include "puzzles/pointer_dial.h"

namespace lumora::level054 {

// Six tiles round a pointer that goes four stops on or three back.
MiniPuzzle puzzle61() {
    const DialExchange tables{
        .steps = {4, -3}, .frmArr = {3, 2, 1, 6, 4, 5}, .crctArr = inOrder(6)};
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 17};
}

}  // namespace lumora::level054
