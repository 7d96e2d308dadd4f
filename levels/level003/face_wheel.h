#pragma once

#include <array>

#include "puzzles/rules.h"

namespace lumora {

/// Wheels of four faces turn under their markers, which have to read the same face, stage by stage.
struct FaceWheel {
    static constexpr int WHEELS = 5;
    static constexpr int FACES = 4;  ///< clockwise from the top

    struct Position {
        std::array<int, WHEELS> turns{};  ///< quarters, 0 to 3
        int done = 0;                     ///< stages
    };

    std::array<int, WHEELS> markerSides;  ///< in quarters, clockwise from the top
    std::vector<int> stages;              ///< the face that each one asks for

    /// Wheels are numbered from 1.
    int reading(const Position& position, int wheel) const;
    Position pressed(Position position, int wheel) const;
    bool solved(const Position& position) const { return position.done == std::ssize(stages); }

    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
