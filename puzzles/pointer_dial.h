#pragma once

#include "puzzles/rules.h"
#include "puzzles/tiles.h"

// Buttons turn a pointer by fixed numbers of stops. The stops are numbered from 1, clockwise from
// the top, where the pointer starts.

namespace lumora {

/// The pointer has to come to rest on some marks in order, each of which lights a lamp.
struct DialSequence {
    int marks = 8;
    std::vector<int> steps;  ///< of each button, in the sense that the player has chosen
    Cells goal;              ///< the mark of each lamp

    /// How many lamps are lit after the pointer has come to rest on a mark.
    int litAfter(int lit, int mark) const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

/// The tiles on which two turns end exchange their pictures.
struct DialExchange {
    std::vector<int> steps;  ///< of each button, clockwise
    Frames frmArr;           ///< the start
    Frames crctArr;          ///< the goal
    Filter glow{.color = 0xff0000, .blur = 6};
    Milliseconds exchangeTime = 700ms;

    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
