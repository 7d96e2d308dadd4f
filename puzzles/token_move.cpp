/*
 * Plays puzzles in which a picked token moves to an empty cell, in three styles of clicking, and
 * turns a route into the clicks for it. A move exchanges the frames of the two cells, and `won`
 * then judges the whole board. The modes differ mainly in how long a pick lasts, which `solution`
 * has to copy. Mode B leaves its clicks to `TokenPicker`, which asks about moves and wins through
 * callbacks and so does not depend on `TokenMove`.
 */
#include "puzzles/token_move.h"

#include <utility>

#include "puzzles/gestures.h"
#include "puzzles/token_routes.h"

namespace lumora {
namespace {

constexpr Milliseconds MODE_B_DELAY = 500ms;
constexpr Milliseconds MODE_C_DELAY = 300ms;

class ModeA {
public:
    ModeA(const Clip& board, PuzzleHost& host, const TokenMove& rules)
        : rules_(rules), cells_(board, host, host.solved() ? rules.solved() : rules.frmarr) {
        cells_.armTiles([this](int cell) { fun3(cell); });
    }

private:
    void fun3(int cell) {
        if (cells_.frames()[cell - 1] != rules_.empty) {
            cells_.dim();
            pick(cell);
        } else if (pick_ != 0 && rules_.joins(pick_, cell)) {
            cells_.carry({pick_, cell}, {.time = rules_.time}, [this, cell] { tweenEndFun(cell); });
        } else {
            cells_.tile(std::exchange(pick_, 0)).setFilter(std::nullopt);
        }
    }

    void tweenEndFun(int target) {
        // This comes before the pick, or it would put out the new cell's light too. With a trail,
        // the lights stay until the next click on a token dims them.
        if (!rules_.trail) cells_.dim();
        pick(target);
        if (rules_.won(cells_.frames())) cells_.win(0ms);
    }

    void pick(int cell) {
        pick_ = cell;
        cells_.light(cell, rules_.glow);
    }

    const TokenMove& rules_;
    TileBoard cells_;
    int pick_ = 0;
};

struct ModeB {
    ModeB(const Clip& board, PuzzleHost& host, const TokenMove& rules)
        : cells(board, host, host.solved() ? rules.solved() : rules.frmarr),
          picker(cells, {.empty = rules.empty,
                         .glow = rules.glow,
                         .time = rules.time,
                         .pickClear = rules.pickClear,
                         .begins = [&rules](int from, int to) { return rules.joins(from, to); },
                         .solved = [this, &rules] { return rules.won(cells.frames()); }}) {}

    // Declared before the picker, whose constructor already arms these tiles.
    TileBoard cells;
    TokenPicker picker;
};

class ModeC {
public:
    ModeC(const Clip& board, PuzzleHost& host, const TokenMove& rules)
        : rules_(rules),
          cells_(board, host, host.solved() ? rules.solved() : rules.frmarr, rules.prefix()) {
        for (const int cell : inOrder(std::ssize(rules.frmarr))) marker(cell).hide();
        cells_.armTiles([this](int cell) { funz20(cell); });
    }

private:
    Clip marker(int cell) const { return cells_.tile(cell)["mc"]; }

    // A click on an empty cell puts the marker out but leaves the pick in force, so a token can
    // hop again without being picked anew.
    void funz20(int cell) {
        marker(pick_).hide();
        if (cells_.frames()[cell - 1] != rules_.empty) {
            pick_ = cell;
            marker(cell).show();
        } else if (pick_ != 0 && rules_.joins(pick_, cell)) {
            cells_.set(turned(cells_.frames(), {pick_, cell}));
            pick_ = cell;
        }
        if (rules_.won(cells_.frames())) cells_.win(MODE_C_DELAY);
    }

    const TokenMove& rules_;
    TileBoard cells_;
    int pick_ = 0;
};

}  // namespace

bool TokenMove::won(const Frames& frames) const {
    if (!meets(frames, crctArr)) return false;
    if (!sum) return true;
    int total = 0;
    for (const int cell : sum->cells) {
        // The empty frame need not be 0, so it is left out by comparison: if it is 1, the frames
        // 1, 4 and 5 make 9.
        if (frames[cell - 1] != empty) total += frames[cell - 1];
    }
    return total == sum->total;
}

Frames TokenMove::solved() const {
    // The goal can be shown as it stands only if it names every frame and asks for no sum.
    // Otherwise the route is played from the start to get a real position, and an unsolvable board
    // throws.
    if (!sum && !contains(crctArr, ANY_FRAME)) return crctArr;
    Frames frames = frmarr;
    for (const auto [from, to] : routeTokens(*this)) frames = turned(frames, {from, to});
    return frames;
}

void TokenMove::strt(const Clip& board, PuzzleHost& host) const {
    switch (mode) {
        case Mode::A:
            return playOn<ModeA>(board, host, *this);
        case Mode::B:
            return playOn<ModeB>(board, host, *this);
        case Mode::C:
            return playOn<ModeC>(board, host, *this);
    }
}

std::vector<Gesture> TokenMove::solution() const {
    std::vector<Gesture> clicks;
    int pick = 0;
    for (const auto [from, to] : routeTokens(*this)) {
        if (from != pick) clicks.push_back(clickOn(prefix(), from));
        clicks.push_back(clickOn(prefix(), to));
        // This follows the pick that the game itself keeps. For the moves 1 to 2 and 2 to 3, modes
        // A and C need the clicks 1, 2, 3, but mode B needs 1, 2, 2, 3.
        if (mode != Mode::B) pick = to;
    }
    return clicks;
}

TokenPicker::TokenPicker(TileBoard& cells, Setup setup) : cells_(cells), setup_(std::move(setup)) {
    cells_.armTiles([this](int cell) { m_fun(cell); });
}

void TokenPicker::m_fun(int cell) {
    if (selecte_) return;
    const bool token = cells_.frames()[cell - 1] != setup_.empty;
    // A second click uses up the pick whatever it hits. Another token therefore cancels it here,
    // where mode A would pick that token instead.
    const int from = std::exchange(mc1_, 0);
    if (from == 0) {
        if (token) cells_.light(mc1_ = cell, setup_.glow);
    } else if (token) {
        cells_.dim();
    } else if (setup_.begins(from, cell)) {
        // Set before the slide starts, so that clicks are ignored until the rest after it has
        // ended.
        selecte_ = true;
        cells_.tile(cell).setFilter(setup_.glow);
        cells_.carry({from, cell}, {.time = setup_.time, .pause = setup_.time},
                     [this] { checkfun(); });
    } else {
        cells_.host().enablefalse();
        rest([this] { cells_.host().enabletrue(); });
    }
}

// The delay of the win includes the rest, which makes 600 ms with the default `pickClear`.
void TokenPicker::checkfun() {
    rest();
    // The win is reported before the rest is over, so it counts even if the player leaves in it.
    if (setup_.solved()) cells_.win(setup_.pickClear + MODE_B_DELAY);
}

void TokenPicker::rest(Script then) {
    cells_.dim();
    // A refused move comes here without having set this, while a finished slide has it set
    // already.
    selecte_ = true;
    cells_.clip().after(setup_.pickClear, [this, then = std::move(then)] {
        // Cleared before the callback runs, so the picker is ready for a new pick when the host is
        // enabled again.
        selecte_ = false;
        if (then) then();
    });
}

}  // namespace lumora
