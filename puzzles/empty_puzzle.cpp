/*
 * Describes a mini-puzzle with no moves, fitted to the sheet: with 3 rooms, its back room is 3.
 */
#include "puzzles/empty_puzzle.h"

#include <algorithm>

namespace lumora {

MiniPuzzle emptySecondPuzzle(const Sheet& sheet) {
    return {.number = 62,
            .rules = rulesOf(EmptyPuzzle{}),
            .backRoom = std::min(4, sheet.rooms),
            .returnView = sheet.findView(zoomLabel(26)) ? 26 : 1,
            .confirmsSkip = true};
}

}  // namespace lumora
