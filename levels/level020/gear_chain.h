#pragma once

#include "puzzles/blank_slide.h"

namespace lumora {

/// A blank slide of gears and plain tiles. A gear turns while others link it to the driving gear.
struct GearChain {
    static constexpr int GEAR = 2;
    static constexpr int PLAIN = 3;

    BlankSlide slide;
    int driver = 0;  ///< the tile of the gear that always turns

    /// The tiles whose gears turn.
    Cells turning(const Frames& frames) const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const { return slide.solution(); }
};

}  // namespace lumora
