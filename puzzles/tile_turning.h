#pragma once

#include "puzzles/rules.h"
#include "puzzles/tiles.h"

namespace lumora {

/// Turn mode: a tap picks a tile, and the button `btns` gives it a quarter turn. Every tile must
/// end upright.
struct TileTurning {
    std::vector<int> nearr;  ///< the start angles
    Shape shape;
    Filter glow{.kind = Filter::Kind::InnerGlow, .color = 0xffff00, .strength = 10};

    /// The angle a quarter turn on, from -90 to 180.
    static int turned(int angle) { return angle == 180 ? -90 : angle + 90; }
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

/// Step mode: a tap steps a tile, and those linked to it, to the next frame of its cycle.
struct TileStepping {
    Frames frmarr;                              ///< the start
    Frames crarr = Frames(frmarr.size(), 1);    ///< the goal
    Frames lengths = Frames(frmarr.size(), 4);  ///< how many frames make each tile's full turn
    /// The tiles that step with each tile. The links are one-way, and must not form a loop.
    Neighbours adjarr = Neighbours(frmarr.size());
    Shape shape;
    bool animated = false;  ///< the tile swells and turns before it steps
    std::string sound;      ///< of a tap

    Frames stepped(Frames frames, int tile) const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
