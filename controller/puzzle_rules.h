#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controller/flags.h"
#include "platform/timeline/clip.h"

namespace lumora {

/// What a mini-puzzle in play may ask of its level. It outlives the board.
class PuzzleHost {
public:
    virtual ~PuzzleHost() = default;

    /// Scene input off and on.
    virtual void enablefalse() = 0;
    virtual void enabletrue() = 0;
    virtual void playsound(std::string_view name) = 0;
    /// False while a clue-gated puzzle's clue is unseen: the board shows its start and arms
    /// nothing.
    virtual bool armed() const = 0;
    /// True when the puzzle was solved before this entry, as after a quit in the delay that
    /// follows the winning move: the board shows its finish and arms nothing.
    virtual bool solved() const { return false; }
    /// Reports the win, once. After the delay the level records it and moves on, whatever has
    /// become of the board by then.
    virtual void won(Milliseconds delay) = 0;
};

/// One thing a player does on a board. Paths start at the puzzle clip.
struct Gesture {
    enum class Kind {
        Click,
        DragTo,  ///< from the middle of `path` to the middle of `target`
        DragBy,  ///< by `offset`, in the puzzle clip's units
    };

    Kind kind = Kind::Click;
    std::string path;
    std::string target;
    Point offset;
};

/// One member of a puzzle family: its tables, which never change.
class PuzzleRules {
public:
    virtual ~PuzzleRules() = default;

    /// Sets the start position up on a puzzle clip, or the finish when the host says it is
    /// solved. Every entry and every reset gives a new clip, so the state of play, its tweens and
    /// its delays should hang on that clip and end with it.
    virtual void strt(const Clip& board, PuzzleHost& host) const = 0;
    /// Real moves that win from the start position, each made once the last has come to rest.
    virtual std::vector<Gesture> solution() const = 0;
};

/// A mini-puzzle of a level, on the label "zoom" and its number.
struct MiniPuzzle {
    int number = 61;  ///< 61, 62 or 63; also of its clip `puzz<n>` and its flag `puzzle<n>`
    std::shared_ptr<const PuzzleRules> rules;
    int backRoom = 1;    ///< where the back button leads
    int returnView = 0;  ///< the zoom view that shows once it is solved
    /// Until this flag is set the buttons are hidden and the board is not armed.
    Flag clue;
    bool armedWithoutClue = false;  ///< the pieces react all the same
    std::vector<int> spends;        ///< items that leave the inventory when it is solved
    /// Whether it returns only from its own label, with input off, or from anywhere with input on.
    /// Unless a level says otherwise, puzzle 61 does the first and the others the second.
    std::optional<bool> returnsOnlyFromItsLabel;
    /// The same after a skip; as after a win unless a level says otherwise.
    std::optional<bool> skipReturnsOnlyFromItsLabel;
    bool confirmsSkip = false;  ///< the skip button asks first
};

}  // namespace lumora
