#include "levels/level028/jigsaw.h"

namespace lumora::level028 {

// A jigsaw of fifteen pieces.
MiniPuzzle puzzle61() {
    const Jigsaw tables{.columns = 5, .rows = 3};
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 1, .returnView = 5};
}

}  // namespace lumora::level028
