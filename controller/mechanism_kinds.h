#pragma once

#include <string>
#include <variant>
#include <vector>

#include "controller/flags.h"

// The ways in which a view's clip opens. Frame 1 of the clip is shut and its last frame open.

namespace lumora {

/// Wheels `q1`, `q2`… and the scene's `lock1`. Plays from "a1".
struct DialLock {
    std::vector<int> answers;  ///< the frame that each wheel must show
    Flag flag;
    Flag clue;  ///< when given, the lock stays shut until it is set
};

/// Buttons `q1`, `q2`… to press in order, and the scene's progress strip `loadMc1`.
struct Keypad {
    int buttons = 0;
    std::vector<int> sequence;
    Flag flag;
    Condition needs;       ///< the buttons react only if this holds on entry
    bool holdLit = false;  ///< right presses stay lit until a wrong one
};

/// Opens at a click. Plays from "a1".
struct OneClick {
    Flag flag;
    bool byItself = false;  ///< needs no click: it starts when first shown, in its room too
};

/// Takes items one after another. With one stage it is the single drop.
struct Drop {
    struct Stage {
        std::vector<int> items;  ///< any one of them fills the stage
        Flag flag;
        int frame = 1;           ///< where the clip waits; it plays on from the next frame
        bool keepsItem = false;  ///< the item stays in the inventory for another use
        Condition needs;         ///< the drop is refused until this holds
    };
    std::vector<Stage> stages;
    bool repeats = false;  ///< its one stage takes the item again, on whichever frame
};

/// A single drop.
Drop dropOf(int item, Flag flag, bool keepsItem = false);
/// A single drop that hands the item back, and plays again as often as it is given it.
Drop returningDrop(int item);
/// Stage k waits on `frames[k]` for `items[k]`.
Drop fixedOrderDrop(const std::vector<int>& items, const std::vector<int>& frames);
/// Any of the items fills the next stage; stage k has the flag of `items[k]`.
Drop sharedListDrop(const std::vector<int>& items, const std::vector<int>& frames);

/// Takes its pieces in any order, and plays from frame 2 when the last is in.
struct PieceSet {
    struct Piece {
        int item = 0;
        Flag flag;
        std::string child;  ///< shown once the piece is in
    };
    std::vector<Piece> pieces;
    Flag flag;
};

/// Joins the pieces of a clue at a click, once they are all there.
struct Reveal {
    Flag assembled;
    Flag flag;
    bool plays = false;  ///< plays from frame 2; otherwise it stops there
};

using Mechanism = std::variant<std::monostate, DialLock, Keypad, OneClick, Drop, PieceSet, Reveal>;

/// The flag that is at least 1 once the mechanism has been worked.
Flag solvedFlag(const Mechanism& mechanism);
bool startsByItself(const Mechanism& mechanism);

}  // namespace lumora
