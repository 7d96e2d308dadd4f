#pragma once

#include "puzzles/rules.h"
#include "puzzles/tiles.h"

namespace lumora {

/// A dial of eight numbered counters, tiles 1 to 8 in turning order, beside a tray and a well.
/// One button turns the dial a step. The eject button pushes the counter at the dial's mouth out
/// into the tray, drops the tray's into the well and loads the well's into the mouth. The dial is
/// set when its numbers count up one by one in the turning order, from wherever they start, and
/// the two spare counters have been put out of it.
struct EjectRing {
    static constexpr int RING = 8;
    // The tiles outside the dial.
    static constexpr int MOUTH = 1;
    static constexpr int TRAY = 9;
    static constexpr int WELL = 10;
    // The buttons.
    static constexpr int TURN = 1;
    static constexpr int EJECT = 2;
    /// Frames 1 to 8 show their numbers; these two show a spare.
    static constexpr int FIRST_SPARE = 9;
    static constexpr int SECOND_SPARE = 10;

    Frames array;  ///< the start
    Milliseconds time = 200ms;
    Milliseconds delay = 500ms;

    /// The tiles that a button's press moves, in the order in which their pictures pass on.
    static Cells groupOf(int button);
    static bool won(const Frames& frames);
    /// How the board stands once the solution has been played.
    Frames finish() const;

    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
