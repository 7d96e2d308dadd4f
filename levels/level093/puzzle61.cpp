#include "levels/level093/marker_path.h"

namespace lumora::level093 {

// No arrangement joins both corners, so the marker has to ride part of the way.
MiniPuzzle puzzle61() {
    using enum MarkerPath::Side;
    const MarkerPath tables{
        .slide = {.frmArr2 = {2, 2, 1, 9, 12, 1,   //
                              4, 10, 6, 5, 3, 10,  //
                              1, 7, 8, 1, 5, 11},
                  .cArr2 = gridNeighbours(6, 3),
                  .blank = 12,
                  .fixed = {1, 3, 6, 13, 16, 18},
                  .shape = {.columns = 6}},
        // clang-format off
        .connectors = {
            /* 1 */ {},          {Right, Left}, {Right, Down}, {Up, Right},
            /* 5 */ {Up, Right}, {Right, Left}, {Up, Left},    {Up, Down},
            /* 9 */ {Down, Left}, {Right, Left}, {Left},       {}},
        // clang-format on
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 3, .returnView = 15};
}

}  // namespace lumora::level093
