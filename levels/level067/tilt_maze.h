#pragma once

#include <array>

#include "puzzles/rules.h"

namespace lumora {

/// The board turns by quarters, and its pieces fall until they are stopped or reach their goals.
struct TiltMaze {
    static constexpr int EMPTY = 4;  ///< the frame of a cell without a piece

    using Pieces = std::array<int, 3>;  ///< the cell of each

    struct Position {
        Pieces pieces;
        int quarters = 0;  ///< turned clockwise, 0 to 3
        bool operator==(const Position&) const = default;
    };

    struct Cell {
        Point place;                    ///< neighbours are one unit apart
        std::array<int, 4> neighbours;  ///< clockwise from the top; 0 behind a wall
    };

    /// 'o' for a cell, numbered row by row, and '-' and '|' for the ways between cells.
    std::vector<std::string> plan;
    Pieces start;
    Pieces goal;

    std::vector<Cell> cells() const;
    /// Button 1 turns clockwise and button 2 the other way; then the pieces settle.
    Position turned(Position position, int button) const;

    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
