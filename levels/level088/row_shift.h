#pragma once

#include "puzzles/rules.h"
#include "puzzles/tiles.h"

namespace lumora {

/// Each row but the last has a platform that buttons shift along it. A marker rides on the top one,
/// and drops whenever another platform, or the goal, comes straight below it.
struct RowShift {
    static constexpr int SIZE = 9;  ///< cells each way, numbered row by row
    /// Buttons 1 to 8 shift their rows forward, and the next eight shift them back.
    static constexpr int ROWS = SIZE - 1;
    // A cell's frames.
    static constexpr int OPEN = 1;
    static constexpr int PLATFORM = 2;
    static constexpr int GOAL = 3;

    Cells platforms;  ///< from the top down
    int goal = 0;

    Frames startFrames() const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
