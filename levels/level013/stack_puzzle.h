#pragma once

#include "puzzles/rules.h"

namespace lumora {

/// The top piece of a stack may be dragged to the lowest free cell of any stack.
struct StackPuzzle {
    static constexpr int HEIGHT = 6;  ///< cells are numbered stack by stack, from the foot up
    static constexpr int EMPTY = 17;  ///< the frame of a cell without a piece

    using Stacks = std::vector<std::vector<int>>;  ///< the pieces, from the foot up

    Stacks z62arr;   ///< the start
    Stacks ansArrr;  ///< the goal

    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
