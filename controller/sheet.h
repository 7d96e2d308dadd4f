#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "controller/flags.h"
#include "controller/mechanism_kinds.h"
#include "controller/puzzle_rules.h"

// A sheet is a level's rules as tables. The controller plays it, the movie compiler draws it and
// the test player solves it; see docs/adding-a-level.md.

namespace lumora {

enum Room : int { main1 = 1, main2, main3, main4 };

inline constexpr int SLOT_COUNT = 34;

/// Something to pick up.
struct Object {
    int item = 0;
    Flag flag;
    int takenAt = 1;         ///< 2 when it shares the flag of the mechanism that holds it
    std::string child;       ///< "obj" and the item number, unless named otherwise
    Condition when;          ///< until this holds it is not there
    bool seenEarly = false;  ///< it is in the picture before that, but ignores clicks
};

/// Sets a flag to 1 when a condition holds.
struct Derivation {
    Flag flag;
    Condition when;
};

/// A child of a clue-pieces view, shown once its item has been taken.
struct CluePiece {
    std::string child;
    Condition when;
};

/// Leads from frame 3 of a piece set into a mini-puzzle, and plays on once that is solved.
struct Gate {
    int puzzle = 61;
    Flag flag;                ///< set when the clip has played on
    bool fullInRoom = false;  ///< the room's copy also plays on; otherwise it only shows the state
    bool locksInput = false;
};

enum class Exit { None, InView, ByWayOfRoom };

/// A zoom view or an inner view, written as a row: `zoom(3, main1).loose(2, puzzle(2))`.
struct View {
    int number = 0;
    bool inner = false;
    int room = 0;              ///< of a zoom view
    std::vector<int> openers;  ///< the items that open an inner view
    std::string clip;          ///< "zm<N>_mc", "in<N>_mc" or another name; empty without a clip
    Mechanism mechanism;
    std::optional<Gate> gate;
    std::vector<Object> objects;  ///< inside the clip when there is one
    std::vector<CluePiece> cluePieces;
    std::vector<Derivation> onEntry;  ///< when the view is entered
    std::vector<Derivation> onStart;  ///< in the clip's start script while it is shut, in rooms too
    std::vector<Derivation> onStop;   ///< in its stop script, in rooms too
    std::vector<int> spent;           ///< items that its stop script takes out of the inventory
    Condition spentWhen;              ///< until this holds they are kept
    std::optional<Condition> hint;
    std::vector<Condition> hotspotHiddenWhen;  ///< any one of them
    int reopeningFrame = 0;  ///< shown on later visits; 0 for the clip's last frame
    Exit exit = Exit::None;

    std::string label() const;
    bool hasMechanism() const { return mechanism.index() != 0; }

    /// Entering the view sets this flag, once the condition holds.
    View& clue(Flag flag, Condition when = {});
    /// Pieces `i1`, `i2`… of a clue, each shown when its condition holds.
    View& showsPieces(const std::vector<Condition>& pieces);
    /// The same, and the flag that is set once they are all there.
    View& clueInPieces(const std::vector<Condition>& pieces, Flag assembled);
    /// An object that lies in the open. The room shows it too, until it is taken.
    View& loose(int item, Flag flag, std::string child = {});
    /// The clip opens in this way.
    View& with(Mechanism kind);
    View& dial(std::vector<int> answers, Flag flag, Flag clue = {});
    View& keypad(Keypad pad);
    View& oneClick(Flag flag);
    View& drop(int item);
    /// The items go to the children `i1`, `i2`… in this order.
    View& pieces(const std::vector<int>& items, Flag flag);
    /// Names the children of a set's or a clue's pieces by these numbers in place of 1, 2…
    View& childrenNumbered(const std::vector<int>& numbers);
    View& gated(Gate gate);
    /// An object inside the open clip that shares the mechanism's flag.
    View& holds(int item);
    /// An object inside the open clip. With the mechanism's own flag it is taken at 2, else at 1.
    View& holds(int item, Flag flag, std::string child = {});
    View& holds(Object object);
    /// Gives the view a clip of this name; by itself, a clip without scripts.
    View& inClip(std::string name);
    View& derives(Flag flag, Condition when);
    View& setsWhenOpen(Flag flag, Condition when = {});
    View& spends(std::vector<int> items, Condition when = {});
    View& hintWhen(Condition when = {});
    /// The room hides the hotspot then.
    View& hideWhen(Condition when);
    /// Later visits show this frame, on which the opening is over, and run no stop script.
    View& reopensOn(int frame);
    View& exits(Exit how = Exit::InView);
};

View zoom(int number, Room room);
View iner(int number, std::vector<int> openers);

/// A row of the used-items table.
struct UsedItems {
    Condition when;
    std::vector<int> items;
};

/// How a level departs from the usual game screen.
struct Options {
    bool publisherButton = true;
    bool developerButton = true;
    bool videoHelp = false;
    bool photoProfile = false;       ///< `google_btn` opens the publisher's photo page
    bool sharesWalkthrough = false;  ///< the share buttons pass the walkthrough's link
    bool offlineNoticeHook = false;
    bool usedItemsAfterBack = true;
    bool smallItems = false;  ///< and a quick scroll
    bool silentRoomHint = false;
    bool openedLockShowsShut = false;  ///< `lock1` is back on frame 1, and inert
    bool closeSoundsTwice = false;
    int keypadLitMilliseconds = 100;
    int keypadSuccessFrame = 2;  ///< always 3 in the second skin
};

struct Sheet {
    int number = 0;
    std::string saveFile;
    int rooms = 4;
    Options options;
    std::vector<std::string> strInventoryObject;  ///< display names; entry 0 is empty
    std::vector<View> views;
    std::vector<UsedItems> usedItems;
    std::vector<MiniPuzzle> puzzles;

    bool secondSkin() const { return number >= 59; }
    int keypadSuccessFrame() const { return secondSkin() ? 3 : options.keypadSuccessFrame; }
    int itemCount() const { return static_cast<int>(strInventoryObject.size()) - 1; }
    const View* findView(std::string_view label) const;
    const MiniPuzzle* findPuzzle(std::string_view label) const;
    /// The inner view that pressing an item opens.
    const View* innerViewOf(int item) const;
};

std::string roomLabel(int room);
std::string zoomLabel(int view);

}  // namespace lumora
