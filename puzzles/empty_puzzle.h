#pragma once

#include "controller/sheet.h"
#include "puzzles/rules.h"

namespace lumora {

/// A board with nothing on it. It cannot be won, only skipped.
struct EmptyPuzzle {
    void strt(const Clip&, PuzzleHost&) const {}
    std::vector<Gesture> solution() const { return {}; }
};

/// What fills the second slot of a second-skin level that has just one mini-puzzle. Nothing leads
/// to it. A level that lacks room 4 or view 26 takes its last room and its first view for them.
MiniPuzzle emptySecondPuzzle(const Sheet& sheet);

}  // namespace lumora
