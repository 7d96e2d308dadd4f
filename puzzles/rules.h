#pragma once

#include "controller/puzzle_rules.h"

namespace lumora {

/// Makes `PuzzleRules` of a family's tables: a plain struct, so that a level can name the fields it
/// fills, with a `strt` and a `solution` like those of `PuzzleRules`.
template <class Tables>
class Rules final : public PuzzleRules {
public:
    explicit Rules(Tables tables) : tables_(std::move(tables)) {}

    const Tables& tables() const { return tables_; }
    void strt(const Clip& board, PuzzleHost& host) const override { tables_.strt(board, host); }
    std::vector<Gesture> solution() const override { return tables_.solution(); }

private:
    Tables tables_;
};

template <class Tables>
std::shared_ptr<const PuzzleRules> rulesOf(Tables tables) {
    return std::make_shared<Rules<Tables>>(std::move(tables));
}

/// The tables of a puzzle, or nothing when it is of another family.
template <class Tables>
const Tables* tablesOf(const MiniPuzzle& puzzle) {
    const auto* rules = dynamic_cast<const Rules<Tables>*>(puzzle.rules.get());
    return rules ? &rules->tables() : nullptr;
}

/// Starts a `Play(board, arguments...)` that ends with the board, so its handlers may capture
/// `this`. Reporting the win may end the board at once: a play does nothing after that.
template <class Play, class... Arguments>
void playOn(const Clip& board, Arguments&&... arguments) {
    board.keep(std::make_shared<Play>(board, std::forward<Arguments>(arguments)...));
}

}  // namespace lumora
