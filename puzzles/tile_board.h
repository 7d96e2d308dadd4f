#pragma once

#include "controller/puzzle_rules.h"
#include "puzzles/tiles.h"

namespace lumora {

/// How a move is shown.
struct TileMotion {
    Milliseconds time = 200ms;
    Milliseconds pause = 0ms;  ///< between arriving and the end of the move
    bool aboutPivot = false;   ///< the tiles share one origin, and turn to each other's angles
};

/// What a board opens on: its start, or its finish once the puzzle is solved.
inline Frames opening(const PuzzleHost& host, Frames start, const Frames& goal) {
    return host.solved() ? exchangedToMeet(std::move(start), goal) : start;
}

/// The tiles `i1`, `i2`… and the buttons `n1`, `n2`… of a puzzle clip, showing a position.
class TileBoard {
public:
    using Handler = std::function<void(int number)>;

    TileBoard(Clip board, PuzzleHost& host, Frames start, const char* prefix = "i");

    const Clip& clip() const { return board_; }
    PuzzleHost& host() const { return host_; }
    Clip tile(int number) const { return board_.child(prefix_, number); }
    const Frames& frames() const { return frames_; }
    /// Shows another position at once.
    void set(Frames frames);

    /// These do nothing while the puzzle waits for its clue.
    void armTiles(const Handler& onClick);
    void armButtons(int count, const Handler& onClick);

    /// Brings a tile in front of the others.
    void raise(int number) const;
    /// Raises a tile and makes it glow.
    void light(int number, const Filter& glow = {}) const;
    void dim() const;
    /// With input off, moves each tile of the cycle to the next one's place. Then the tiles are
    /// home again, with their pictures passed on and input on, and `done` runs.
    void carry(Cells cycle, const TileMotion& motion, Script done);
    /// Disarms everything and reports the win.
    void win(Milliseconds delay);

private:
    void arm(std::string_view prefix, int count, const Handler& onClick);
    void land(const Cells& cycle);
    void show() const;

    Clip board_;
    PuzzleHost& host_;
    const char* prefix_;
    Frames frames_;
    std::vector<Pose> homes_;
    std::vector<Clip> armed_;
    std::size_t moving_ = 0;
};

}  // namespace lumora
