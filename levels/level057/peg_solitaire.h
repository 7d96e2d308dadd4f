#pragma once

#include "puzzles/rules.h"
#include "puzzles/tiles.h"

namespace lumora {

/// A peg jumps over another into the hole beyond, and the peg jumped over is taken off.
struct PegSolitaire {
    /// The frames of a hole.
    enum Hole : int { EMPTY = 1, FIRST_COLOUR, SECOND_COLOUR };

    struct Jump {
        int from = 0;
        int over = 0;
        int to = 0;
    };
    /// Jumps that ask the same of the colours of the two pegs.
    struct Jumps {
        bool (*allows)(int mover, int middle);
        std::vector<Jump> jumps;
    };
    /// A way to win: only this peg is left.
    struct LastPeg {
        int hole = 0;
        Hole colour = FIRST_COLOUR;
    };

    Frames arr1;  ///< the start
    std::vector<Jumps> table;
    std::vector<LastPeg> goals;

    std::vector<Jump> allowed(const Frames& holes) const;
    static Frames jumped(Frames holes, const Jump& jump);
    Frames finarray(const LastPeg& goal) const;
    bool solved(const Frames& holes) const;

    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
