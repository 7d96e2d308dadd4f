/*
 * Plays a puzzle of stacked pieces and works out drags that solve it. A layout is one flat list of
 * frame numbers, six cells to a stack from the foot up, with short stacks padded by EMPTY, and
 * cells are numbered from 1, so cell n sits at index n - 1. Play lifts a piece on press, moves it
 * with the pointer and sets it down on release, then compares the list with the goal. The solver
 * searches over the same lists and shares the two tests for lifting and landing, so it keeps to
 * the rules the player meets.
 */
#include "levels/level013/stack_puzzle.h"

#include "puzzles/gestures.h"
#include "puzzles/search.h"
#include "puzzles/tiles.h"

namespace lumora {
namespace {

constexpr int HEIGHT = StackPuzzle::HEIGHT;
constexpr int EMPTY = StackPuzzle::EMPTY;
constexpr Point OUT_OF_VIEW{-150, 0};

// Padding keeps the cell arithmetic valid: the stack 16, 15, 14, 13 becomes 16, 15, 14, 13, 17, 17
// in cells 1 to 6, and the next stack starts at cell 7. A stack of more than HEIGHT pieces would
// be cut off at the top.
Frames framesOf(const StackPuzzle::Stacks& stacks) {
    Frames frames;
    for (Frames stack : stacks) {
        stack.resize(HEIGHT, EMPTY);
        frames.insert(frames.end(), stack.begin(), stack.end());
    }
    return frames;
}

/// Whether the cell holds a piece with none above it.
bool dragok(const Frames& frames, int cell) {
    // A top cell has nothing above it, so the modulo test comes first; without it the last cell
    // would read past the end and other top cells would look at the foot of the next stack.
    return frames[cell - 1] != EMPTY && (cell % HEIGHT == 0 || frames[cell] == EMPTY);
}

/// Whether the cell is free and rests on something.
bool hitok(const Frames& frames, int cell) {
    // A foot cell needs no support, and testing for it first keeps cell 1 from reading index -1.
    return frames[cell - 1] == EMPTY && (cell % HEIGHT == 1 || frames[cell - 2] != EMPTY);
}

/// Counts the pieces that have to move again, and more so those that cover one that is needed next.
int disorder(const Frames& frames, const Frames& goal) {
    // At the start of level 13's puzzle62 each stack is wrong from its foot: the piece it needs
    // lies under three others, giving 6, and its four cells give 4 * (3 + 8) = 44, so the four
    // stacks make 200. The goal itself scores 0.
    int sum = 0;
    for (int foot = 0; foot < std::ssize(frames); foot += HEIGHT) {
        int at = foot;
        while (at < foot + HEIGHT && frames[at] == goal[at]) ++at;
        // A stack that is finished, or needs nothing more, adds nothing, even if spare pieces lie
        // on top.
        if (at == foot + HEIGHT || goal[at] == EMPTY) continue;
        // The result is used as an index, so both layouts must hold the same pieces.
        int needed = static_cast<int>(std::ranges::find(frames, goal[at]) - frames.begin());
        while (++needed % HEIGHT != 0 && frames[needed] != EMPTY) sum += 2;
        for (int above = at; above < foot + HEIGHT; ++above)
            sum += (frames[above] != EMPTY ? 3 : 0) + (goal[above] != EMPTY ? 8 : 0);
    }
    return sum;
}

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const StackPuzzle& rules)
        : board_(board),
          dmc_(board["z62Dmc"]),
          host_(host),
          frames_(framesOf(host.solved() ? rules.ansArrr : rules.z62arr)),
          goal_(framesOf(rules.ansArrr)) {
        // The lifted piece is also made known to the parent clip under its own name.
        board_.parent().alias("z62Dmc", dmc_);
        putAway();
        for (int cell = 1; cell <= std::ssize(frames_); ++cell) {
            put(cell, frames_[cell - 1]);
            const Clip clip = board_.child("i", cell);
            clip.setHandCursor(true);
            clip.on(Pointer::Press, [this, cell](const PointerEvent& at) { z62Downfun(cell, at); });
            clip.on(Pointer::Move, [this](const PointerEvent& at) { z62Enter(at); });
            clip.on(Pointer::LetGo, [this](const PointerEvent& at) { z62upfun(at); });
        }
    }

private:
    void z62Downfun(int cell, const PointerEvent& at) {
        // One piece is held at a time, and a press on an empty or covered cell does nothing.
        if (z62num_ != 0 || !dragok(frames_, cell)) return;
        z62num_ = cell;
        // The frame must be copied to the lifted clip before the cell is emptied, as that clip
        // then carries the only record of the piece. Emptying the cell also lets it pass hitok, so
        // the piece can go straight back.
        dmc_.gotoAndStop(frames_[cell - 1]);
        put(cell, EMPTY);
        z62Enter(at);
    }

    void z62Enter(const PointerEvent& at) const {
        if (z62num_ != 0) dmc_.setPosition(board_.toLocal(at.position));
    }

    void z62upfun(const PointerEvent& at) {
        if (z62num_ == 0) return;
        // Brings the clip to the point of release first, since landing() tests where it overlaps.
        z62Enter(at);
        // Must come before putAway(), which resets both the frame that names the piece and the
        // cell it falls back to.
        put(landing(), dmc_.currentFrame());
        putAway();
        // The whole list is compared, empty cells included, so the right pieces in the wrong stack
        // do not win.
        if (frames_ != goal_) return;
        for (const Clip& child : board_.children()) child.disarm();
        host_.won(0ms);
    }

    /// The cell that takes the lifted piece, which is its own if no other will.
    int landing() const {
        // At most one cell in a stack can pass hitok. With 13 lifted from cell 4 at the start,
        // those are 4, 11, 17 and 23; if the piece touches several, the lowest number wins.
        for (int cell = 1; cell <= std::ssize(frames_); ++cell) {
            if (hitok(frames_, cell) && dmc_["hit"].hitTestObject(board_.child("i", cell)["hit"]))
                return cell;
        }
        return z62num_;
    }

    // Changes the list and the picture together so that they cannot drift apart.
    void put(int cell, int frame) {
        frames_[cell - 1] = frame;
        board_.child("i", cell).gotoAndStop(frame);
    }

    void putAway() {
        z62num_ = 0;
        dmc_.gotoAndStop(EMPTY);
        dmc_.setPosition(OUT_OF_VIEW);
    }

    Clip board_;
    Clip dmc_;  ///< shows the lifted piece
    PuzzleHost& host_;
    Frames frames_;
    Frames goal_;
    int z62num_ = 0;  ///< the cell that it came from
};

}  // namespace

void StackPuzzle::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

std::vector<Gesture> StackPuzzle::solution() const {
    const Frames goal = framesOf(ansArrr);
    // Here the piece still lies in its cell while targets are tested, so the free cell right above
    // it would pass hitok; leaving out its own stack prevents a piece from resting on itself. The
    // - 1 puts cell 6 in the first stack and cell 7 in the second.
    const auto expand = [](const Frames& frames, auto reach) {
        for (int from = 1; from <= std::ssize(frames); ++from) {
            if (!dragok(frames, from)) continue;
            for (int to = 1; to <= std::ssize(frames); ++to) {
                if (hitok(frames, to) && (to - 1) / HEIGHT != (from - 1) / HEIGHT)
                    reach({from, to}, turned(frames, {from, to}));
            }
        }
    };
    const auto estimate = [&](const Frames& frames) { return disorder(frames, goal); };

    std::vector<Gesture> drags;
    for (const auto& [from, to] : search<std::pair<int, int>>(framesOf(z62arr), expand, estimate))
        drags.push_back(dragOnto("i", from, "i", to));
    return drags;
}

}  // namespace lumora
