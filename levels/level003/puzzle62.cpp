#include "levels/level003/face_wheel.h"

namespace lumora::level003 {

// Five wheels that have to show the same face, four times over.
MiniPuzzle puzzle62() {
    const FaceWheel tables{.markerSides = {1, 2, 3, 1, 3}, .stages = {1, 4, 3, 2}};
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 2, .returnView = 29};
}

}  // namespace lumora::level003
