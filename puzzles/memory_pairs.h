#pragma once

#include "puzzles/rules.h"

namespace lumora {

/// Cards lie face down, and are turned two at a time until every pair has been found.
struct MemoryPairs {
    enum class Mode {
        Leave,  ///< a found pair leaves the board; the cards are `a<pair>` and `b<pair>`
        Stay,   ///< a found pair stays face up; the cards are `mc<pair>_1` and `mc<pair>_2`
    };
    /// The frames of a card. `FOUND` shows the second card of a pair that stays.
    enum Face : int { DOWN = 1, UP, FOUND };

    struct Card {
        std::string name;
        int pair = 0;  ///< from 1
    };

    Mode mode = Mode::Leave;
    int pairs = mode == Mode::Leave ? 7 : 8;
    unsigned deal = 1;  ///< decides where on the board each card lies

    /// Pair by pair.
    std::vector<Card> cards() const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

}  // namespace lumora
