/*
 * Runs one mini-puzzle from arrival to the way back. zoomHandler dresses the scene and hands the
 * board to the puzzle's rules, which talk back through the PuzzleHost overrides. A win and a skip
 * meet in recordSolved and returnToView, in that order, so the solved flag stands before the jump.
 * The scene must already be on the puzzle's label when zoomHandler runs.
 */
#include "controller/puzzle_frame.h"

#include "controller/hints.h"

namespace lumora {

void setUpBoard(const PuzzleRules& rules, const Clip& board, PuzzleHost& host) {
    board.setInputEnabled(!host.solved());
    rules.strt(board, host);
}

bool PuzzleFrame::solved() const {
    return level_.record.isSet(puzzle(puzzle_.number));
}

bool PuzzleFrame::clueSeen() const {
    return !puzzle_.clue || level_.record.isSet(puzzle_.clue);
}

bool PuzzleFrame::armed() const {
    return !solved() && (clueSeen() || puzzle_.armedWithoutClue);
}

Clip PuzzleFrame::board() const {
    return level_.gameMc.child("puzz", puzzle_.number);
}

void PuzzleFrame::zoomHandler() {
    const Clip& scene = level_.gameMc;
    router_.arriveInZoom(puzzle_.backRoom, {zoomLabel(puzzle_.returnView)});
    router_.showStill(puzzle_.backRoom);
    level_.updateCoins();
    scene["mcSkip"].hide();

    // Narrower than armed(): with armedWithoutClue the pieces react before the clue is seen, while
    // skip and reset stay hidden.
    const bool inPlay = !solved() && clueSeen();
    armViewHint(level_, inPlay);
    scene["skip_btn"].setVisible(inPlay);
    scene["skip_btn"].arm(Pointer::Click,
                          [this] { puzzle_.confirmsSkip ? askBeforeSkipping() : skipfun(); });
    level_.translate(scene["skip_btn"]);
    scene["reset_btn"].setVisible(inPlay);
    // A new board has no glow, pick or running move left over.
    scene["reset_btn"].arm(Pointer::Click,
                           [this] { setUpBoard(*puzzle_.rules, board().renew(), *this); });

    // The gate came here with input off.
    enabletrue();
    setUpBoard(*puzzle_.rules, board(), *this);
}

void PuzzleFrame::skipfun() {
    level_.gameMc["skip_btn"].hide();
    level_.gameMc["reset_btn"].hide();
    recordSolved();
    returnToView(puzzle_.skipReturnsOnlyFromItsLabel.value_or(returnsOnlyFromItsLabel()));
    level_.updateCoins();
}

void PuzzleFrame::askBeforeSkipping() {
    const Clip panel = level_.gameMc["mcSkip"];
    panel.gotoAndStop(2);
    level_.translate(panel);
    panel.show();
    panel["btn1"].arm(Pointer::Press, [this] { skipfun(); });
    // The handle is captured by value, as the local one is gone when the button is pressed.
    panel["btn2"].arm(Pointer::Press, [panel] { panel.hide(); });
}

void PuzzleFrame::won(Milliseconds delay) {
    // Recorded at once: the player may leave the level, or the app, before the delay is over.
    recordSolved();
    if (delay <= 0ms) return returnToView(returnsOnlyFromItsLabel());
    level_.after(delay, [this] { returnToView(returnsOnlyFromItsLabel()); });
}

void PuzzleFrame::recordSolved() const {
    level_.record.set(puzzle(puzzle_.number));
    for (const int item : puzzle_.spends) inventory_.visiblefalse(item);
}

bool PuzzleFrame::returnsOnlyFromItsLabel() const {
    return puzzle_.returnsOnlyFromItsLabel.value_or(puzzle_.number == 61);
}

// By default puzzle 61 jumps only while the scene still shows "zoom61", so a player who has moved
// on during the delay stays put with input untouched. Puzzle 62 jumps from whatever label is
// showing. A level that is exiting gets no jump.
void PuzzleFrame::returnToView(bool onlyFromItsLabel) const {
    if (level_.exiting()) return;
    if (!onlyFromItsLabel) {
        level_.enabletrue();
    } else if (level_.gameMc.currentLabel() == zoomLabel(puzzle_.number)) {
        level_.enablefalse();
    } else {
        return;
    }
    router_.jumpTo(zoomLabel(puzzle_.returnView));
}

}  // namespace lumora
