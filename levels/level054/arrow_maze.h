#pragma once

#include <array>

#include "puzzles/rules.h"

namespace lumora {

/// The player picks a token and walks it through a maze with four arrows, a cell at a time.
struct ArrowMaze {
    static constexpr int EMPTY = 4;  ///< the frame of a cell without a token

    using Position = std::array<int, 3>;  ///< the cell of each token

    /// Where each arrow, clockwise from up, leads from each cell; 0 for nowhere.
    std::vector<std::array<int, 4>> adj;
    Position start;
    Position goal;

    /// Tokens and arrows are numbered from 1. A token whose way is barred stays.
    Position moved(Position position, int token, int arrow) const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
