/*
 * Sets up a puzzle in which tokens 1 to 6 and 7 to 12 start in each other's slots and must trade
 * places.
 */
#include "puzzles/token_move.h"

namespace lumora::level024 {

// Two wheels of six trade their tokens.
MiniPuzzle puzzle61() {
    // Slot numbers count from 1, and 13 in the token lists means empty. Slots 13 to 15 start and
    // end empty; their triangle is the only link between the two wheels, whose middles are slots 6
    // and 12.
    const TokenMove tables{
        .mode = TokenMove::Mode::B,
        .empty = 13,
        .frmarr = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 13, 13, 13},
        .crctArr = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 13},
        .adjarr = joined({{1, 2, 3, 4, 5, 15, 1},
                          {1, 6, 4},
                          {2, 6, 5},
                          {3, 6, 15},
                          {7, 8, 9, 10, 11, 13, 7},
                          {7, 12, 10},
                          {8, 12, 11},
                          {9, 12, 13},
                          {13, 14, 15, 13}}),
        .glow = {.blur = 15},
    };
    return {.number = 61,
            .rules = rulesOf(tables),
            .backRoom = 4,
            .returnView = 13,
            .clue = puzzle(52),
            .armedWithoutClue = true,
            .spends = {31}};
}

}  // namespace lumora::level024
