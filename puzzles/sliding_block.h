#pragma once

#include "puzzles/rules.h"

namespace lumora {

/// The player picks a block and an arrow, and the block slides until something stops it.
struct SlidingBlock {
    /// The cells row by row: 'a' where block 1 lies, 'b' for block 2…, and '.' where none does.
    using Position = std::string;

    struct Target {
        char block;
        int cell;  ///< from 0; the block has to cover it, if only in passing
    };

    int columns = 0;
    Position start;
    std::vector<Target> targets;  ///< the clips `f1`, `f2`…, or `fin` when there is just one
    Filter myBlur{.color = 0x2edaf7};
    Milliseconds delay = 600ms;

    int rows() const { return static_cast<int>(start.size()) / columns; }
    int blockCount() const;
    std::string targetName(std::size_t index) const;
    bool solved(const Position& position) const;
    /// Directions are 1 to 4, clockwise from up. The slide is cut short where it wins.
    Position slid(Position position, char block, int direction) const;
    /// Where the blocks stand at the end of `solution`.
    Position finish() const;

    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

/// The number in the name of a block's clip.
constexpr int blockNumber(char block) {
    return block - 'a' + 1;
}

}  // namespace lumora
