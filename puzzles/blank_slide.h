#pragma once

#include "puzzles/rules.h"
#include "puzzles/tile_board.h"

namespace lumora {

/// One tile shows the blank, and a click on a tile beside it slides that tile's picture in.
struct BlankSlide {
    Frames frmArr2;                               ///< the start
    Frames array = inOrder(std::ssize(frmArr2));  ///< the goal, which may hold `ANY_FRAME`
    Neighbours cArr2;
    int blank = static_cast<int>(frmArr2.size());  ///< the blank's frame
    Cells fixed;                                   ///< tiles that never slide
    Shape shape;
    Milliseconds time = 200ms;  ///< of a slide

    int blankCell(const Frames& frames) const;
    /// The tiles that can slide now.
    Cells movable(const Frames& frames) const;
    /// The position after a movable tile has slid.
    Frames slid(const Frames& frames, int tile) const;
    /// A position that wins: the start, with just enough exchanged to meet the goal.
    Frames solved() const;

    /// Lets the player slide the tiles of a board; `done` gets the two cells of each slide.
    void arm(TileBoard& tiles, std::function<void(int from, int to)> done) const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

/// A goal that asks only for one frame on every cell of a path.
Frames pathGoal(int count, const Cells& path, int frame);

}  // namespace lumora
