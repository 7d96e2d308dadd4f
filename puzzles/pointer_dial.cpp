/*
 * Plays and solves two puzzles in which buttons turn a pointer from stop to stop. In both, a click
 * goes to `Dial::turn`, which animates the pointer, finds the target under its tip by a hit test
 * and passes the number to the play's `goLeft22`. One play lights lamps in a fixed order, the
 * other exchanges the pictures of two tiles through a `TileBoard`. The solvers do without clips:
 * they count stops with `stopAfter` and look for a way with `search`.
 */
#include "puzzles/pointer_dial.h"

#include <utility>

#include <array>
#include <cmath>

#include "puzzles/gestures.h"
#include "puzzles/search.h"
#include "puzzles/tile_board.h"

namespace lumora {
namespace {

constexpr Milliseconds TURN_TIME = 800ms;

// Stops count from 1, so the sum is done from 0 and shifted back. The second `+ stops` is for
// turns to the left, where `%` leaves a negative rest: from stop 1 by -3 of 8, -3 becomes 5, which
// is stop 6.
int stopAfter(int stop, int steps, int stops) {
    return ((stop - 1 + steps) % stops + stops) % stops + 1;
}

/// The pointer, and the children `<targets>1`, `<targets>2`… that its tip reads.
struct Dial {
    /// Turns with input off, and then tells which target lies under the tip.
    void turn(int steps, std::function<void(int target)> read) const {
        // Input stays off for the whole turn, so a second click cannot start from an angle halfway
        // between two stops.
        host.enablefalse();
        // The angle is not wrapped before the tween, so the sign and size of `steps` decide the
        // way round: with 8 stops, 3 steps from 270 degrees lead to 405, which is wrapped to 45 on
        // arrival.
        const float angle = pointer.pose().rotation + 360.f * steps / stops;
        pointer.tween({.rotation = angle}, TURN_TIME, [this, angle, read = std::move(read)] {
            pointer.setRotation(std::remainder(angle, 360.f));
            // Input comes back before `read` runs, because `read` may start an exchange that turns
            // it off again; the other way round, clicks would get through during the exchange.
            host.enabletrue();
            for (int number = 1; number <= stops; ++number) {
                // The lowest-numbered target that is hit ends the search, so `read` runs at most
                // once a turn, and not at all if the tip touches none.
                if (pointer["hit"].hitTestObject(target(number))) return read(number);
            }
        });
    }

    Clip target(int number) const { return pointer.parent().child(targets, number); }

    PuzzleHost& host;
    Clip pointer;
    std::string targets;
    int stops;
};

class SequencePlay {
public:
    SequencePlay(const Clip& board, PuzzleHost& host, const DialSequence& rules)
        : board_(board), rules_(rules), dial_{host, board["n"], "h", rules.marks} {
        if (host.solved()) {
            for (lit_ = 1; lit_ <= std::ssize(rules_.goal); ++lit_)
                board_.child("m", lit_).gotoAndStop(2);
            return;
        }
        if (!host.armed()) return;
        int button = 0;
        for (const int steps : rules_.steps) {
            board_.child("s", ++button).arm(Pointer::Click, [this, steps] {
                dial_.turn(steps * sense_, [this](int mark) { goLeft22(mark); });
            });
        }
        board_["d1"].arm(Pointer::Click, [this] { choose(1); });
        board_["d2"].arm(Pointer::Click, [this] { choose(-1); });
    }

private:
    void choose(int sense) {
        sense_ = sense;
        board_["d1"].gotoAndStop(sense > 0 ? 2 : 1);
        board_["d2"].gotoAndStop(sense < 0 ? 2 : 1);
    }

    // A mark out of turn leaves `lit_` as it was, so lamps that are lit stay lit.
    void goLeft22(int mark) {
        lit_ = rules_.litAfter(lit_, mark);
        board_.child("m", lit_).gotoAndStop(2);
        if (lit_ == std::ssize(rules_.goal)) dial_.host.won(0ms);
    }

    Clip board_;
    DialSequence rules_;
    Dial dial_;
    int sense_ = 0;  ///< until one is chosen, a turn goes nowhere
    int lit_ = 0;
};

class ExchangePlay {
public:
    ExchangePlay(const Clip& board, PuzzleHost& host, const DialExchange& rules)
        : rules_(rules),
          dial_{host, board["m"], "n", static_cast<int>(rules.frmArr.size())},
          tiles_(board, host, opening(host, rules.frmArr, rules.crctArr), "n") {
        int button = 0;
        for (const int steps : rules_.steps) {
            board.child("a", ++button).arm(Pointer::Click, [this, steps] {
                dial_.turn(steps, [this](int tile) { goLeft22(tile); });
            });
        }
    }

private:
    void goLeft22(int tile) {
        tiles_.light(tile, rules_.glow);
        if (first_ == 0) {
            first_ = tile;
            return;
        }
        // `first_` is emptied before the exchange starts, so the next turn begins a new pair. The
        // goal is checked in the callback because `frames()` changes only when the tiles have
        // landed.
        tiles_.carry({std::exchange(first_, 0), tile}, {.time = rules_.exchangeTime}, [this] {
            tiles_.dim();
            if (tiles_.frames() == rules_.crctArr) tiles_.win(0ms);
        });
    }

    DialExchange rules_;
    Dial dial_;
    TileBoard tiles_;
    int first_ = 0;  ///< the tile that waits for a partner
};

}  // namespace

int DialSequence::litAfter(int lit, int mark) const {
    // With the goal 3, 5 and one lamp lit, mark 5 gives 2 and mark 3 leaves 1. The size is tested
    // first, so a finished row does not read past the end of `goal`. Both the play and the solver
    // count by this rule.
    return lit < std::ssize(goal) && goal[lit] == mark ? lit + 1 : lit;
}

void DialSequence::strt(const Clip& board, PuzzleHost& host) const {
    playOn<SequencePlay>(board, host, *this);
}

std::vector<Gesture> DialSequence::solution() const {
    // `search` hashes this by its bytes, so its members must leave no padding.
    struct State {
        int mark = 1;
        int lit = 0;
        bool operator==(const State&) const = default;
    };
    struct Turn {
        int toggle;
        int button;
    };
    const auto expand = [&](const State& state, auto reach) {
        for (int button = 1; button <= std::ssize(steps); ++button) {
            for (const int sense : {1, -1}) {
                const int mark = stopAfter(state.mark, sense * steps[button - 1], marks);
                reach({sense > 0 ? 1 : 2, button}, {mark, litAfter(state.lit, mark)});
            }
        }
    };
    // A turn lights at most one lamp, so the lamps still dark never exceed the turns still needed.
    const auto dark = [&](const State& state) { return static_cast<int>(goal.size()) - state.lit; };

    std::vector<Gesture> clicks;
    for (const auto [toggle, button] : search<Turn>(State{}, expand, dark)) {
        clicks.push_back(clickOn("d", toggle));
        clicks.push_back(clickOn("s", button));
    }
    return clicks;
}

void DialExchange::strt(const Clip& board, PuzzleHost& host) const {
    playOn<ExchangePlay>(board, host, *this);
}

std::vector<Gesture> DialExchange::solution() const {
    // A state is the frames, followed by the pointer's stop. A move is a pair of buttons.
    const int stops = static_cast<int>(frmArr.size());
    const auto expand = [&](const Frames& state, auto reach) {
        for (int one = 1; one <= std::ssize(steps); ++one) {
            for (int two = 1; two <= std::ssize(steps); ++two) {
                // The second turn starts where the first one ended: with 6 stops, the pointer on 5
                // and steps of 2 and 3, the tiles are 1 and 4.
                const int first = stopAfter(state.back(), steps[one - 1], stops);
                const int second = stopAfter(first, steps[two - 1], stops);
                Frames next = turned(state, {first, second});
                // Both tile numbers are at most `stops`, so the exchange leaves the extra last
                // element alone, and it is set here to where the pointer now rests.
                next.back() = second;
                reach({one, two}, std::move(next));
            }
        }
    };
    const auto unsolved = [&](const Frames& state) {
        // Compares only as many elements as the goal has, so the pointer may end on any stop.
        return std::equal(crctArr.begin(), crctArr.end(), state.begin()) ? 0 : 1;
    };
    Frames start = frmArr;
    start.push_back(1);

    std::vector<Gesture> clicks;
    for (const auto& pair : search<std::array<int, 2>>(start, expand, unsolved)) {
        for (const int button : pair) clicks.push_back(clickOn("a", button));
    }
    return clicks;
}

}  // namespace lumora
