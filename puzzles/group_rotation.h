#pragma once

#include "puzzles/rules.h"
#include "puzzles/tile_board.h"

namespace lumora {

/// Each button passes the pictures of its group of tiles one step along the group.
struct GroupRotation {
    Frames array;                                     ///< the start
    Frames final_array = inOrder(std::ssize(array));  ///< the goal
    std::vector<Cells> arrWheel;                      ///< each button's group, in turning order
    Shape shape;
    Milliseconds time = 200ms;  ///< of a turn
    Milliseconds delay = 0ms;   ///< from the win to the level's next step
    bool swaps = false;         ///< tiles that follow each other in a group may also be swapped

    /// The tiles that follow each other in some group.
    Neighbours neighbours() const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

/// The two-by-two blocks of a grid, row by row, each clockwise from its upper left tile.
std::vector<Cells> gridSquares(int columns, int rows);

}  // namespace lumora
