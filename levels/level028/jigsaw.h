#pragma once

#include "puzzles/rules.h"

namespace lumora {

/// Each loose piece `i<k>` has to be dragged onto its place `h<k>`.
struct Jigsaw {
    int columns = 0;
    int rows = 0;

    int pieceCount() const { return columns * rows; }
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
