/*
 * Builds the rows of a level's sheet and looks them up. zoom() and iner() start a row, and the
 * View methods each fill in a part and return the same row for chaining. Some steps read what
 * earlier ones stored, so the mechanism comes before holds() and the pieces before
 * childrenNumbered(). The chain yields a reference to the temporary row, so it must be copied into
 * the table within the same expression.
 */
#include "controller/sheet.h"

#include <algorithm>

namespace lumora {
namespace {

// Gives the first match, or null. The pointer leads into the vector and lasts only until the
// vector is changed or destroyed.
template <class Row, class Test>
const Row* findRow(const std::vector<Row>& rows, Test test) {
    const auto row = std::ranges::find_if(rows, test);
    return row == rows.end() ? nullptr : &*row;
}

std::string pieceName(std::size_t index) {
    return "i" + std::to_string(index + 1);
}

}  // namespace

std::string roomLabel(int room) {
    return "main" + std::to_string(room);
}

std::string zoomLabel(int view) {
    return "zoom" + std::to_string(view);
}

View zoom(int number, Room room) {
    return {.number = number, .room = room};
}

View iner(int number, std::vector<int> openers) {
    return {.number = number, .inner = true, .openers = std::move(openers)};
}

std::string View::label() const {
    return inner ? "iner" + std::to_string(number) : zoomLabel(number);
}

View& View::clue(Flag flag, Condition when) {
    onEntry.push_back({std::move(flag), std::move(when)});
    return *this;
}

View& View::showsPieces(const std::vector<Condition>& pieces) {
    // Names go on from the pieces already there: after three pieces, the next call starts at "i4".
    for (const Condition& piece : pieces)
        cluePieces.push_back({pieceName(cluePieces.size()), piece});
    return *this;
}

View& View::clueInPieces(const std::vector<Condition>& pieces, Flag assembled) {
    Condition all;
    for (const Condition& piece : pieces) all = all && piece;
    return showsPieces(pieces).clue(std::move(assembled), all);
}

View& View::loose(int item, Flag flag, std::string child) {
    return holds({.item = item, .flag = std::move(flag), .child = std::move(child)});
}

View& View::with(Mechanism kind) {
    mechanism = std::move(kind);
    // A name given earlier by inClip() is kept. Otherwise zoom view 3 gets "zm3_mc" and inner view
    // 3 gets "in3_mc".
    if (clip.empty()) clip = (inner ? "in" : "zm") + std::to_string(number) + "_mc";
    return *this;
}

View& View::dial(std::vector<int> answers, Flag flag, Flag clue) {
    return with(DialLock{std::move(answers), std::move(flag), std::move(clue)});
}

View& View::keypad(Keypad pad) {
    return with(std::move(pad));
}

View& View::oneClick(Flag flag) {
    return with(OneClick{std::move(flag)});
}

View& View::drop(int item) {
    return with(dropOf(item, hit(item)));
}

View& View::pieces(const std::vector<int>& items, Flag flag) {
    PieceSet set{.flag = std::move(flag)};
    for (const int item : items)
        set.pieces.push_back({item, hit(item), pieceName(set.pieces.size())});
    return with(std::move(set));
}

// Renames the pieces of a set if the mechanism is one, otherwise the clue pieces. {3, 1} turns
// "i1", "i2" into "i3", "i1". A shorter list leaves the rest as they are; a longer one makes at()
// throw.
View& View::childrenNumbered(const std::vector<int>& numbers) {
    auto* set = std::get_if<PieceSet>(&mechanism);
    for (std::size_t piece = 0; piece < numbers.size(); ++piece) {
        std::string& child = set ? set->pieces.at(piece).child : cluePieces.at(piece).child;
        child = "i" + std::to_string(numbers[piece]);
    }
    return *this;
}

View& View::gated(Gate into) {
    gate = std::move(into);
    return *this;
}

View& View::holds(int item) {
    // Reads the flag of the mechanism set so far, so the mechanism must already be in the row.
    return holds(item, solvedFlag(mechanism));
}

View& View::holds(int item, Flag flag, std::string child) {
    // One flag serves both steps when it is the mechanism's own: 1 means open and 2 means taken. A
    // separate flag needs only 1. The comparison must come before the flag is moved.
    const int takenAt = flag == solvedFlag(mechanism) ? 2 : 1;
    return holds({item, std::move(flag), takenAt, std::move(child)});
}

View& View::holds(Object object) {
    if (object.child.empty()) object.child = "obj" + std::to_string(object.item);
    objects.push_back(std::move(object));
    return *this;
}

View& View::inClip(std::string name) {
    clip = std::move(name);
    return *this;
}

View& View::derives(Flag flag, Condition when) {
    onStart.push_back({std::move(flag), std::move(when)});
    return *this;
}

View& View::setsWhenOpen(Flag flag, Condition when) {
    onStop.push_back({std::move(flag), std::move(when)});
    return *this;
}

// A second call replaces both the items and the condition, unlike hideWhen(), which adds to its
// list.
View& View::spends(std::vector<int> items, Condition when) {
    spent = std::move(items);
    spentWhen = std::move(when);
    return *this;
}

View& View::hintWhen(Condition when) {
    hint = std::move(when);
    return *this;
}

View& View::hideWhen(Condition when) {
    hotspotHiddenWhen.push_back(std::move(when));
    return *this;
}

View& View::reopensOn(int frame) {
    reopeningFrame = frame;
    return *this;
}

View& View::exits(Exit how) {
    exit = how;
    return *this;
}

const View* Sheet::findView(std::string_view label) const {
    return findRow(views, [&](const View& view) { return view.label() == label; });
}

const MiniPuzzle* Sheet::findPuzzle(std::string_view label) const {
    return findRow(puzzles, [&](const MiniPuzzle& row) { return zoomLabel(row.number) == label; });
}

// If several views list the item among their openers, the first in the sheet wins.
const View* Sheet::innerViewOf(int item) const {
    return findRow(views, [&](const View& view) { return std::ranges::count(view.openers, item); });
}

}  // namespace lumora
