#pragma once

#include "puzzles/blank_slide.h"

namespace lumora {

/// A blank slide of tiles with tracks. Four buttons drive a marker along the tracks, a sliding tile
/// takes it along, and it must get from the first cell to the last.
struct MarkerPath {
    /// Also the numbers of the buttons and of a tile's connectors.
    enum Side : int { Up = 1, Right, Down, Left };

    struct State {
        Frames frames;
        int marker = 1;

        std::size_t hash() const;
        bool operator==(const State&) const = default;
    };
    /// A click on a tile, or on a button.
    struct Move {
        int number = 0;
        bool button = false;
    };

    BlankSlide slide;
    std::vector<std::vector<int>> connectors;  ///< the open sides of each frame

    /// The cell that a button takes the marker to, or 0 when the tracks do not meet.
    int destination(const State& state, int side) const;
    /// The state after a legal move.
    State after(const State& state, Move move) const;
    bool arrived(const State& state) const { return state.marker == std::ssize(state.frames); }
    /// A way to win.
    std::vector<Move> moves() const;

    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
