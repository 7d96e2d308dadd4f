#pragma once

#include <array>

#include "puzzles/rules.h"

namespace lumora {

/// Four discs of balls stand round a fifth. Discs turn, and tubes carry a ball in and out by turns.
struct DiscsAndTubes {
    static constexpr int TUBES = 4;   ///< tube k joins disc k to mark k of the centre
    static constexpr int CENTRE = 5;  ///< its disc number
    // A mark's frames, after those of the four colours.
    static constexpr int BLOCKED = 5;
    static constexpr int EMPTY = 6;
    // A tube's frames. Each journey runs from the frame after a rest up to the next rest.
    static constexpr int READY_OUT = 1;
    static constexpr int READY_IN = 8;
    static constexpr int TUBE_FRAMES = 14;

    using Marks = std::array<std::array<int, 4>, CENTRE>;  ///< of each disc, clockwise

    struct Position {
        Marks marks;
        std::array<bool, TUBES> outwards{};  ///< the way that each tube carries next

        /// The marks at the two ends of a tube.
        int& inner(int tube) { return marks[CENTRE - 1][tube - 1]; }
        int& outer(int tube) { return marks[tube - 1][(tube + 1) % 4]; }
        void turn(int disc);
        /// False, and nothing changes, without a ball at one end and room at the other.
        bool carry(int tube);
    };

    Marks start;
    std::array<int, TUBES> goal;  ///< the colour of each outer disc

    bool solved(const Position& position) const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
