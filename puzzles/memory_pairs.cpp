/*
 * Runs a find-the-pairs card game on a board's clips and lists the clicks that solve it. `strt`
 * hands the board to a `Play`, which arms the cards; `onclick` turns a card up and keeps it in
 * `first_` until a second one comes, and `checkfun` then settles the two. While `look_` runs, two
 * cards are waiting to turn back or leave, and clicks are ignored.
 */
#include "puzzles/memory_pairs.h"

#include <utility>

namespace lumora {
namespace {

using Card = MemoryPairs::Card;

/// How long two cards are shown before they turn back or leave.
constexpr Milliseconds LOOK = 500ms;
constexpr Milliseconds STAY_DELAY = 300ms;

// The click handlers hold `this` and the addresses of elements of `cards_`, so that vector must
// not change once the constructor has armed them.
class Play {
public:
    Play(Clip board, PuzzleHost& host, const MemoryPairs& rules)
        : board_(std::move(board)),
          host_(host),
          stays_(rules.mode == MemoryPairs::Mode::Stay),
          cards_(rules.cards()),
          pairsLeft_(rules.pairs) {
        if (host.solved()) {
            showFound();
            return;
        }
        if (!host.armed()) return;
        for (const Card& card : cards_)
            clip(card).arm(Pointer::Click, [this, &card] { onclick(card); });
    }

private:
    Clip clip(const Card& card) const { return board_[card.name]; }

    // Every pair as it is once found: gone from the board, or face up.
    void showFound() const {
        for (const Card& card : cards_) {
            if (!stays_)
                clip(card).hide();
            else
                clip(card).gotoAndStop(card.name.ends_with("_2") ? MemoryPairs::FOUND
                                                                 : MemoryPairs::UP);
        }
    }

    void onclick(const Card& card) {
        if (look_.running()) return;
        // A card that is already up takes no click here, so a found pair that stays cannot be
        // counted twice.
        if (stays_ && clip(card).currentFrame() != MemoryPairs::DOWN) return;
        clip(card).gotoAndStop(MemoryPairs::UP);
        // Takes the waiting card and empties the slot, so the click after a second card starts a
        // new pair.
        const Card* first = std::exchange(first_, nullptr);
        if (!first)
            first_ = &card;
        else if (first != &card)
            checkfun(clip(*first), clip(card), first->pair == card.pair);
    }

    void checkfun(const Clip& first, const Clip& second, bool match) {
        // A pair that stays needs no wait: `look_` is not started, and the next click counts at
        // once.
        if (match && stays_) {
            second.gotoAndStop(MemoryPairs::FOUND);
        } else {
            look_ = board_.after(LOOK, [first, second, match] {
                for (const Clip& card : {first, second}) {
                    if (match)
                        card.hide();
                    else
                        card.gotoAndStop(MemoryPairs::DOWN);
                }
            });
        }
        // The win is reported as the last card turns, so it counts even if the player then leaves.
        if (match && --pairsLeft_ == 0) host_.won(stays_ ? STAY_DELAY : LOOK);
    }

    Clip board_;
    PuzzleHost& host_;
    bool stays_;
    std::vector<Card> cards_;
    int pairsLeft_;
    const Card* first_ = nullptr;
    Timer look_;
};

}  // namespace

std::vector<Card> MemoryPairs::cards() const {
    std::vector<Card> all;
    // Pair 3 gives `a3` and `b3`, or `mc3_1` and `mc3_2`; `showFound` relies on the `_2` ending.
    for (int pair = 1; pair <= pairs; ++pair) {
        const std::string key = std::to_string(pair);
        all.push_back({mode == Mode::Leave ? "a" + key : "mc" + key + "_1", pair});
        all.push_back({mode == Mode::Leave ? "b" + key : "mc" + key + "_2", pair});
    }
    return all;
}

void MemoryPairs::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

std::vector<Gesture> MemoryPairs::solution() const {
    std::vector<Gesture> clicks;
    // Partners are neighbours in `cards()`, so clicking in that order makes a match of every two
    // clicks.
    for (const Card& card : cards()) clicks.push_back({.path = card.name});
    return clicks;
}

}  // namespace lumora
