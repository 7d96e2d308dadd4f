/*
 * Builds the tables for a board of 23 holes and hands them over through rulesOf. Jumps are grouped
 * under a test on the colours of the mover and the peg in the middle, so what can be played
 * depends on the colours as well as on where the pegs stand. Play is won by a single peg left in a
 * hole and colour that goals names.
 */
#include "levels/level057/peg_solitaire.h"

namespace lumora::level057 {

// Ten pegs of two colours in five staggered rows. Not every line allows the same jumps.
MiniPuzzle puzzle62() {
    using enum PegSolitaire::Hole;
    // The tests look at colours only: an EMPTY middle differs from a coloured mover and passes
    // here, so whether the holes are filled or free has to be settled apart from them.
    const auto otherColour = [](int mover, int middle) { return mover != middle; };
    const auto overFirst = [](int, int middle) { return middle == FIRST_COLOUR; };
    const auto overSecond = [](int, int middle) { return middle == SECOND_COLOUR; };
    const auto overEither = [](int, int) { return true; };
    // Refuses only two pegs of SECOND_COLOUR.
    const auto eitherIsFirst = [](int mover, int middle) {
        return mover == FIRST_COLOUR || middle == FIRST_COLOUR;
    };
    // Holes count from 1 along rows of 5, 4, 5, 4 and 5. The middle of a jump is the mean of its
    // ends, which lie 2 apart along a row and 8 or 10 on a slant, as in 1, 6, 11. Each direction
    // needs its own entry: 1 over 2 to 3 asks for different colours, but 3 over 2 to 1 asks for
    // FIRST_COLOUR in hole 2.
    const PegSolitaire tables{
        .arr1 = {1, 1, 1, 1, 1, 2, 3, 2, 1, 1, 3, 2, 3, 2, 2, 3, 1, 1, 1, 1, 3, 1, 1},
        .table = {{otherColour,
                   {{1, 2, 3},    {2, 6, 10},   {3, 4, 5},    {4, 9, 14},   {6, 7, 8},
                    {7, 8, 9},    {7, 11, 15},  {7, 12, 17},  {8, 7, 6},    {8, 12, 16},
                    {8, 13, 18},  {9, 8, 7},    {9, 13, 17},  {10, 6, 2},   {10, 11, 12},
                    {10, 15, 20}, {11, 15, 19}, {13, 8, 3},   {13, 17, 21}, {14, 9, 4},
                    {14, 18, 22}, {15, 16, 17}, {16, 12, 8},  {16, 17, 18}, {17, 12, 7},
                    {17, 13, 9},  {17, 16, 15}, {18, 17, 16}, {19, 15, 11}, {20, 15, 10},
                    {21, 17, 13}, {21, 22, 23}, {22, 18, 14}, {23, 22, 21}}},
                  {overFirst,
                   {{3, 2, 1},
                    {3, 7, 11},
                    {3, 8, 13},
                    {5, 9, 13},
                    {11, 12, 13},
                    {11, 16, 21},
                    {13, 9, 5},
                    {13, 18, 23},
                    {19, 20, 21},
                    {21, 16, 11},
                    {21, 20, 19},
                    {23, 18, 13}}},
                  {overSecond,
                   {{4, 8, 12},
                    {6, 11, 16},
                    {12, 8, 4},
                    {12, 11, 10},
                    {12, 13, 14},
                    {12, 16, 20},
                    {12, 17, 22},
                    {14, 13, 12},
                    {15, 11, 7},
                    {16, 11, 6},
                    {18, 13, 8},
                    {20, 16, 12},
                    {22, 17, 12}}},
                  {overEither,
                   {{1, 6, 11},
                    {2, 3, 4},
                    {2, 7, 12},
                    {4, 3, 2},
                    {11, 6, 1},
                    {12, 7, 2},
                    {13, 12, 11},
                    {20, 21, 22},
                    {22, 21, 20}}},
                  {eitherIsFirst, {{5, 4, 3}}}},
        .goals = {{12, FIRST_COLOUR}, {3, SECOND_COLOUR}},
    };
    return {.number = 62, .rules = rulesOf(tables), .backRoom = 3, .returnView = 33};
}

}  // namespace lumora::level057
