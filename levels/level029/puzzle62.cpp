#include "puzzles/memory_pairs.h"

namespace lumora::level029 {

// Seven pairs of cards, which leave the table as they are found.
MiniPuzzle puzzle62() {
    return {.number = 62, .rules = rulesOf(MemoryPairs{}), .backRoom = 4, .returnView = 40};
}

}  // namespace lumora::level029
