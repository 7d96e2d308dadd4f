/*
 * Plays and solves peg solitaire with coloured pegs, where a table decides which colours may jump
 * which. Player and solver both take their moves from allowed(), and a board is won when it
 * matches one of the goals exactly. A board that is already solved is shown by running the solver
 * and replaying its jumps.
 */
#include "levels/level057/peg_solitaire.h"

#include "puzzles/gestures.h"
#include "puzzles/search.h"
#include "puzzles/token_move.h"

namespace lumora {
namespace {

constexpr Milliseconds JUMP_TIME = 500ms;

std::vector<PegSolitaire::Jump> solve(const PegSolitaire& rules) {
    const auto expand = [&](const Frames& holes, auto reach) {
        for (const PegSolitaire::Jump& jump : rules.allowed(holes))
            reach(jump, PegSolitaire::jumped(holes, jump));
    };
    // Counting each peg twice makes the search go deep first.
    const auto estimate = [&](const Frames& holes) {
        const int pegs = std::ssize(holes) - std::ranges::count(holes, PegSolitaire::EMPTY);
        // A lone peg in the wrong hole or colour still scores 2, so it isn't taken for a finish.
        // The estimate overshoots, 6 for three pegs with two jumps left, but that can't lengthen
        // the answer: each jump removes one peg, so all solutions are equally long.
        return pegs == 1 && rules.solved(holes) ? 0 : 2 * pegs;
    };
    return search<PegSolitaire::Jump>(rules.arr1, expand, estimate);
}

/// The one peg left where the solution leaves it.
Frames finish(const PegSolitaire& rules) {
    Frames holes = rules.arr1;
    for (const PegSolitaire::Jump& jump : solve(rules)) holes = PegSolitaire::jumped(holes, jump);
    return holes;
}

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const PegSolitaire& rules)
        : rules_(rules),
          holes_(board, host, host.solved() ? finish(rules) : rules.arr1),
          picker_(holes_, {.empty = PegSolitaire::EMPTY,
                           .time = JUMP_TIME,
                           .begins = [this](int from, int to) { return begin(from, to); },
                           .solved = [this] { return rules_.solved(holes_.frames()); }}) {}

private:
    bool begin(int from, int to) {
        for (const PegSolitaire::Jump& jump : rules_.allowed(holes_.frames())) {
            if (jump.from != from || jump.to != to) continue;
            // The jumped peg goes only once the mover has had its time to land. The jump is
            // captured by value because the list it comes from is gone by then.
            holes_.clip().after(JUMP_TIME, [this, jump] { hidemc(jump.over); });
            return true;
        }
        return false;
    }

    void hidemc(int hole) {
        // Reads the frames afresh when the timer fires, so that only this hole changes.
        Frames frames = holes_.frames();
        frames[hole - 1] = PegSolitaire::EMPTY;
        holes_.set(std::move(frames));
    }

    const PegSolitaire& rules_;
    // Must stay declared before the picker, which is built on it.
    TileBoard holes_;
    TokenPicker picker_;
};

}  // namespace

std::vector<PegSolitaire::Jump> PegSolitaire::allowed(const Frames& holes) const {
    std::vector<Jump> found;
    for (const auto& [allows, jumps] : table) {
        for (const Jump& jump : jumps) {
            const int mover = holes[jump.from - 1];
            const int middle = holes[jump.over - 1];
            // Tested before the colour rule, so that rule is asked only about two real pegs.
            if (mover == EMPTY || middle == EMPTY || holes[jump.to - 1] != EMPTY) continue;
            if (allows(mover, middle)) found.push_back(jump);
        }
    }
    return found;
}

// Doesn't check the jump, so it must come from allowed(). As the landing hole is empty, trading it
// with the starting hole both moves the peg and clears the place it left.
Frames PegSolitaire::jumped(Frames holes, const Jump& jump) {
    holes[jump.over - 1] = EMPTY;
    return turned(std::move(holes), {jump.from, jump.to});
}

// Builds the whole winning board, so comparing with it checks the last peg's hole and colour and
// that every other hole is empty.
Frames PegSolitaire::finarray(const LastPeg& goal) const {
    Frames holes(arr1.size(), EMPTY);
    holes[goal.hole - 1] = goal.colour;
    return holes;
}

bool PegSolitaire::solved(const Frames& holes) const {
    return std::ranges::any_of(goals, [&](const LastPeg& goal) { return holes == finarray(goal); });
}

void PegSolitaire::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

// Each jump takes two clicks, the peg and then its landing hole; the jumped peg is never clicked.
std::vector<Gesture> PegSolitaire::solution() const {
    std::vector<Gesture> clicks;
    for (const Jump& jump : solve(*this)) {
        clicks.push_back(clickOn("i", jump.from));
        clicks.push_back(clickOn("i", jump.to));
    }
    return clicks;
}

}  // namespace lumora
