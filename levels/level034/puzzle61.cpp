#include "levels/level034/eject_ring.h"

namespace lumora::level034 {

// The clock's dial has lost count: two spare counters stand in it, its 1 and 2 are the wrong way
// round, and its 7 and 8 lie outside, in the tray and the well.
MiniPuzzle puzzle61() {
    const EjectRing tables{.array = {2, 1, 9, 3, 4, 5, 6, 10, 7, 8}};
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 3, .returnView = 16};
}

}  // namespace lumora::level034
