/*
 * Slides blocks across a walled board, and works out a solution on a grid of letters. The two
 * halves move blocks differently: `Play` shifts clips by a few units a frame and finds obstacles
 * by hit tests, while `nudge` and `slid` move letters cell by cell in a `Position`. `solve`
 * searches the grid, and both `solution` and `finish` replay its pushes from `start`. Directions,
 * arrows and walls share one numbering, 1 to 4, which has to stay the same in both halves.
 */
#include "puzzles/sliding_block.h"

#include <utility>

#include <array>

#include "puzzles/gestures.h"
#include "puzzles/search.h"

namespace lumora {
namespace {

using Position = SlidingBlock::Position;

constexpr char FREE = '.';
constexpr float STEP = 5;  // a frame
// Indexed by direction - 1: up, right, down, left, with y growing downwards. The offsets in
// `nudge` follow the same order.
constexpr std::array<Point, 4> WAYS{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// Names the block by a cell and not by its letter, because the solver reletters blocks from state
// to state while the cells they cover stay the same.
struct Push {
    int cell;  ///< any cell of the block
    int direction;
};

/// Moves the block by one cell, if there is room.
bool nudge(Position& position, int columns, char block, int direction) {
    const int size = static_cast<int>(position.size());
    const int by = std::array{-columns, 1, columns, -1}[direction - 1];
    // Every cell of the block is checked before one is moved, so a refused move leaves `position`
    // untouched.
    for (auto at = position.find(block); at != Position::npos; at = position.find(block, at + 1)) {
        const int from = static_cast<int>(at);
        const int to = from + by;
        // A sideways step must stay in its row: with 4 columns, cell 3 plus 1 is cell 4, which is
        // inside the string but at the start of the next row.
        if (to < 0 || to >= size || (direction % 2 == 0 && to / columns != from / columns))
            return false;
        if (position[to] != FREE && position[to] != block) return false;
    }
    // The leading cells go first, to make room for the rest.
    for (int count = 0; count < size; ++count) {
        // Moving right, "aa." becomes "a.a" and then ".aa". Going against the direction of the
        // move also keeps a cell that has just moved from being met again.
        const int from = by < 0 ? count : size - 1 - count;
        if (position[from] == block) std::swap(position[from], position[from + by]);
    }
    return true;
}

/// Letters the blocks without a target in reading order: to a solver, those of one shape are alike.
Position relettered(Position position, const SlidingBlock& rules) {
    std::array<char, 128> letters{};
    letters[FREE] = FREE;
    // Target blocks enter the table first and so keep their letters, which `solved` compares. The
    // others get capitals, which cannot clash with them: with target 'b', both "ac.b" and "ca.b"
    // become "AB.b", and the search visits them as one state.
    for (const auto& target : rules.targets) letters[target.block] = target.block;
    char next = 'A';
    for (char& cell : position) {
        if (letters[cell] == 0) letters[cell] = next++;
        cell = letters[cell];
    }
    return position;
}

std::vector<Push> solve(const SlidingBlock& rules) {
    const auto expand = [&](const Position& position, auto reach) {
        for (int cell = 0; cell < std::ssize(position); ++cell) {
            const char block = position[cell];
            // Handles each block once, at its first cell in reading order.
            if (block == FREE || std::cmp_less(position.find(block), cell)) continue;
            for (int direction = 1; direction <= 4; ++direction) {
                Position next = rules.slid(position, block, direction);
                // A push against an obstacle changes nothing and is no move.
                if (next != position) reach({cell, direction}, relettered(std::move(next), rules));
            }
        }
    };
    const auto estimate = [&](const Position& position) {
        int steps = 0;
        for (const auto& [block, cell] : rules.targets) {
            if (position[cell] == block) continue;
            // Measures rows plus columns from the block's last cell to the target: with 4 columns,
            // from cell 13 to cell 6 is 2 + 1, which counts as 15. The sum is 0 only when every
            // target is covered, which is what `search` takes for a win.
            const int at = static_cast<int>(position.rfind(block));
            steps += std::abs(at / rules.columns - cell / rules.columns) +
                     std::abs(at % rules.columns - cell % rules.columns);
        }
        return 5 * steps;
    };
    return search<Push>(relettered(rules.start, rules), expand, estimate);
}

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const SlidingBlock& rules)
        : board_(board), host_(host), rules_(rules) {
        if (host.solved()) {
            showFinish();
            return;
        }
        for (int number = 1; number <= rules_.blockCount(); ++number) {
            const Clip block = blocks_.emplace_back(board_.child("i", number));
            block.arm(Pointer::Press, [this, block] { listen(block); });
        }
        for (int direction = 1; direction <= 4; ++direction)
            board_.child("n", direction).arm(Pointer::Press, [this, direction] { nav(direction); });
    }

private:
    // The blocks stand on a grid between the left and the right wall.
    void showFinish() const {
        // The inner edges of the two walls, brought into the board's own coordinates, span exactly
        // `columns` cells.
        const float left = board_.toLocal({board_.child("h", 4).bounds().right(), 0}).x;
        const float right = board_.toLocal({board_.child("h", 2).bounds().x, 0}).x;
        const float cell = (right - left) / static_cast<float>(rules_.columns);
        const Position finish = rules_.finish();
        for (char letter = 'a'; blockNumber(letter) <= rules_.blockCount(); ++letter) {
            // A block keeps its shape, so the shift of its first cell is the shift of the whole:
            // with 6 columns, from cell 7 to cell 16 is 3 cells right and 1 down. This needs the
            // clips to stand where `start` has them, and the letters to run from 'a' without a
            // gap.
            const auto from = static_cast<int>(rules_.start.find(letter));
            const auto to = static_cast<int>(finish.find(letter));
            const Point by{static_cast<float>(to % rules_.columns - from % rules_.columns) * cell,
                           static_cast<float>(to / rules_.columns - from / rules_.columns) * cell};
            const Clip block = board_.child("i", blockNumber(letter));
            block.setPosition(block.position() + by);
        }
    }

    void listen(const Clip& block) {
        // The old block loses its glow before `mc_` is replaced, so one block glows at a time.
        mc_.setFilter(std::nullopt);
        mc_ = block;
        mc_.setFilter(rules_.myBlur);
    }

    // Does nothing until a block is picked. Input then stays off until `remove`, so neither the
    // block nor the direction can change during a slide.
    void nav(int direction) {
        if (!mc_) return;
        host_.enablefalse();
        slide_ = board_.everyFrame([this, direction] { enterfrm(direction); });
    }

    void enterfrm(int direction) {
        const Point from = mc_.position();
        mc_.setPosition(from + WAYS[direction - 1] * STEP);
        // The step is made first and tested afterwards; if it hits the wall on that side or
        // another block, it is taken back and the slide ends.
        if (mc_.hitTestObject(board_.child("h", direction)) || !checkhitfun()) {
            mc_.setPosition(from);
            remove();
        }
        // After a win with a delay the block slides on until something stops it, and `won_` keeps
        // those frames from reporting the win again.
        if (won_ || !onTargets()) return;
        won_ = true;
        for (const Clip& child : board_.children()) child.disarm();
        if (rules_.delay == 0ms) remove();
        host_.won(rules_.delay);
    }

    // True when the picked block touches no other. It is left out itself, since it would hit
    // itself.
    bool checkhitfun() const {
        return std::ranges::none_of(blocks_, [this](const Clip& block) {
            return block != mc_ && block.hitTestObject(mc_);
        });
    }

    bool onTargets() const {
        for (std::size_t index = 0; index < rules_.targets.size(); ++index) {
            const Clip block = board_.child("i", blockNumber(rules_.targets[index].block));
            if (!block.hitTestObject(board_[rules_.targetName(index)])) return false;
        }
        return true;
    }

    void remove() const {
        slide_.cancel();
        host_.enabletrue();
    }

    Clip board_;
    PuzzleHost& host_;
    SlidingBlock rules_;
    std::vector<Clip> blocks_;
    Clip mc_;  ///< the picked block
    Timer slide_;
    bool won_ = false;
};

}  // namespace

int SlidingBlock::blockCount() const {
    // '.' sorts below the letters, so the largest character is that of the last block. `start`
    // must not be empty.
    return blockNumber(std::ranges::max(start));
}

std::string SlidingBlock::targetName(std::size_t index) const {
    return targets.size() == 1 ? "fin" : "f" + std::to_string(index + 1);
}

bool SlidingBlock::solved(const Position& position) const {
    return std::ranges::all_of(
        targets, [&](const Target& target) { return position[target.cell] == target.block; });
}

Position SlidingBlock::slid(Position position, char block, int direction) const {
    // The win is checked after each cell: with 'a' due on cell 2, "a..." pushed right stops at
    // "..a.". `block` must be on the board, since `nudge` finds no obstacle for a letter that is
    // not there.
    while (nudge(position, columns, block, direction) && !solved(position)) {
    }
    return position;
}

Position SlidingBlock::finish() const {
    Position position = start;
    // `position` keeps the letters of `start`, so the cell of a push tells which real block it
    // moves.
    for (const auto [cell, direction] : solve(*this))
        position = slid(position, position[cell], direction);
    return position;
}

void SlidingBlock::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

std::vector<Gesture> SlidingBlock::solution() const {
    std::vector<Gesture> clicks;
    Position position = start;
    for (const auto [cell, direction] : solve(*this)) {
        // The letter is read before the slide, while the block still covers that cell.
        clicks.push_back(clickOn("i", blockNumber(position[cell])));
        clicks.push_back(clickOn("n", direction));
        position = slid(position, position[cell], direction);
    }
    return clicks;
}

}  // namespace lumora
