#include "puzzles/memory_pairs.h"

namespace lumora::level035 {

// Eight pairs whose found cards stay face up, behind the fourth room's close-up 13.
MiniPuzzle puzzle61() {
    const MemoryPairs tables{.mode = MemoryPairs::Mode::Stay, .pairs = 8, .deal = 35};
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 4, .returnView = 13};
}

}  // namespace lumora::level035
