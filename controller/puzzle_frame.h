#pragma once

#include "controller/router.h"

namespace lumora {

/// Sets a board up for its host. A solved board also lets the pointer through, so that no piece
/// reacts whatever its family arms.
void setUpBoard(const PuzzleRules& rules, const Clip& board, PuzzleHost& host);

/// What surrounds a mini-puzzle, whatever its rules: entry, skip, reset, hint and the way back.
class PuzzleFrame final : private PuzzleHost {
public:
    PuzzleFrame(Level& level, Inventory& inventory, Router& router, const MiniPuzzle& puzzle)
        : level_(level), inventory_(inventory), router_(router), puzzle_(puzzle) {}

    /// The scene has arrived on the puzzle's label.
    void zoomHandler();

private:
    void enablefalse() override { level_.enablefalse(); }
    void enabletrue() override { level_.enabletrue(); }
    void playsound(std::string_view name) override { level_.playsound(name); }
    bool armed() const override;
    void won(Milliseconds delay) override;
    bool solved() const override;

    bool clueSeen() const;
    Clip board() const;
    void skipfun();
    void askBeforeSkipping();
    void recordSolved() const;
    bool returnsOnlyFromItsLabel() const;
    void returnToView(bool onlyFromItsLabel) const;

    Level& level_;
    Inventory& inventory_;
    Router& router_;
    const MiniPuzzle& puzzle_;
};

}  // namespace lumora
