/*
 * Lays out the maze, with the cells where the balls start and belong, and hands it over as the
 * rules of puzzle 61.
 */
#include "levels/level067/tilt_maze.h"

namespace lumora::level067 {

// Three balls in a maze that turns.
MiniPuzzle puzzle61() {
    // Cells count from 1 along the rows: the top row has 1 to 4, the next 5 to 10. The third ball
    // goes from 7 to 14, just below but walled off.
    const TiltMaze tables{
        .plan =
            {
                "  o-o-o-o    ",
                "    | | |    ",
                "o   o o-o-o-o",
                "|   |     | |",
                "o-o-o o-o-o-o",
                "  |     | |  ",
                "  o-o o-o o  ",
                "  | | | |    ",
                "o-o o-o o-o-o",
                "| | |   |   |",
                "o-o o-o-o   o",
                "    |        ",
                "    o-o-o-o  ",
            },
        .start = {34, 31, 7},
        .goal = {20, 19, 14},
    };
    return {.number = 61, .rules = rulesOf(tables), .backRoom = 2, .returnView = 13};
}

}  // namespace lumora::level067
