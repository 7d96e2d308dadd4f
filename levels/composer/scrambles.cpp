#include "levels/composer/scrambles.h"

#include <algorithm>

#include "puzzles/blank_slide.h"
#include "puzzles/group_rotation.h"
#include "puzzles/memory_pairs.h"
#include "puzzles/tile_swap.h"
#include "puzzles/tile_turning.h"
#include "puzzles/token_move.h"

namespace lumora {
namespace {

/// Makes at least so many moves from the goal, and goes on until half the tiles are out of place.
template <class Move>
Frames scrambled(const Frames& goal, int moves, Move move) {
    const auto misplaced = [&](const Frames& frames) {
        std::size_t count = 0;
        for (std::size_t cell = 0; cell < goal.size(); ++cell) count += frames[cell] != goal[cell];
        return count;
    };
    Frames frames = goal;
    while (moves-- > 0 || 2 * misplaced(frames) < goal.size()) frames = move(std::move(frames));
    return frames;
}

int anyCell(const Frames& frames, Random& random) {
    return random.between(1, static_cast<int>(frames.size()));
}

/// A row or ring of each kind of token.
Frames bands(int kinds, int each) {
    Frames frames;
    for (int kind = 1; kind <= kinds; ++kind)
        frames.insert(frames.end(), static_cast<std::size_t>(each), kind);
    return frames;
}

TileSwap swapBoard(int difficulty, Random& random) {
    TileSwap board;
    const int side = 3 + (difficulty + 1) / 2;
    const int sort = difficulty == 0 ? 0 : random.between(0, 2);
    if (sort == 2) {
        const int ring = 6 + 2 * difficulty;
        board.z1finarray = inOrder(ring);
        board.adjarr = wheelNeighbours(ring);
        board.adjarr.resize(static_cast<std::size_t>(ring));
    } else {
        board.z1finarray = inOrder(side * side);
        board.shape.columns = side;
        if (sort == 1) board.adjarr = gridNeighbours(side, side);
    }
    board.arr1 = scrambled(board.z1finarray, 12 + 8 * difficulty, [&](Frames frames) {
        const int first = anyCell(frames, random);
        const int second =
            board.adjarr.empty() ? anyCell(frames, random) : random.pick(board.adjarr[first - 1]);
        return turned(std::move(frames), {first, second});
    });
    return board;
}

GroupRotation rotationBoard(int difficulty, Random& random) {
    const int columns = difficulty + random.between(0, 1) < 3 ? 3 : 4;
    const int rows = difficulty == 0 ? 2 : 3;
    GroupRotation board{.arrWheel = gridSquares(columns, rows), .shape = {.columns = columns}};
    // Two squares alone reach only some orders, but the scramble keeps to those.
    const bool picture = columns == 3 && (difficulty == 0 || random.oneIn(2));
    board.final_array = picture ? inOrder(columns * rows) : bands(rows, columns);
    board.array = scrambled(board.final_array, 3 + 3 * difficulty, [&](Frames frames) {
        return turned(std::move(frames), random.pick(board.arrWheel));
    });
    return board;
}

BlankSlide slideBoard(int difficulty, Random& random) {
    BlankSlide board;
    if (random.oneIn(3)) {
        const int ring = difficulty < 2 ? 6 : 8;
        board.cArr2 = wheelNeighbours(ring, inOrder(ring));
        board.shape.hub = true;
    } else {
        board.shape.columns = difficulty < 3 ? 3 : 4;
        board.cArr2 = gridNeighbours(board.shape.columns, 3);
    }
    board.blank = static_cast<int>(board.cArr2.size());
    board.array = inOrder(board.blank);
    board.frmArr2 = scrambled(board.array, 14 + 20 * difficulty, [&](const Frames& frames) {
        return board.slid(frames, random.pick(board.movable(frames)));
    });
    return board;
}

TokenMove tokenBoard(int difficulty, Random& random) {
    const int columns = difficulty < 2 ? 3 : 4;
    const int kinds = difficulty % 2 == 0 ? 2 : 3;
    TokenMove board{.mode = random.oneIn(2) ? TokenMove::Mode::A : TokenMove::Mode::B,
                    .empty = kinds + 1,
                    .crctArr = bands(kinds + 1, columns),
                    .adjarr = gridNeighbours(columns, kinds + 1),
                    .shape = {.columns = columns}};
    board.frmarr = scrambled(board.crctArr, 400, [&](Frames frames) {
        const int from = anyCell(frames, random);
        const int to = random.pick(board.adjarr[from - 1]);
        return frames[to - 1] == board.empty ? turned(std::move(frames), {from, to}) : frames;
    });
    return board;
}

std::shared_ptr<const PuzzleRules> turningBoard(int difficulty, Random& random) {
    const int side = 3 + (difficulty + 1) / 2;
    const int sort = random.between(0, difficulty == 0 ? 1 : 2);
    if (sort == 0) {
        const Frames angles =
            scrambled(Frames(side * side, 0), 2 * side * side, [&](Frames frames) {
                int& angle = frames[anyCell(frames, random) - 1];
                angle = TileTurning::turned(angle);
                return frames;
            });
        return rulesOf(TileTurning{.nearr = angles, .shape = {.columns = side}});
    }

    TileStepping board{.frmarr = Frames(side * side, 1),
                       .shape = {.columns = side},
                       .animated = true,
                       .sound = "click"};
    if (sort == 2) {
        // Six dials, some of which also drive the next.
        board = {
            .frmarr = Frames(6, 1), .lengths = Frames(6, 4 + 2 * difficulty), .sound = "click"};
        for (int& goal : board.crarr) goal = random.between(1, board.lengths.front());
        for (int dial = 1; dial <= difficulty; ++dial) board.adjarr[2 * dial - 2] = {2 * dial};
    }
    board.frmarr = scrambled(board.crarr, 2 * side * side, [&](const Frames& frames) {
        return board.stepped(frames, anyCell(frames, random));
    });
    return rulesOf(board);
}

MemoryPairs pairsBoard(MemoryPairs::Mode mode, int difficulty, Random& random) {
    return {.mode = mode,
            .pairs = difficulty < 2    ? 6
                     : difficulty == 2 ? 8
                                       : 9,
            .deal = static_cast<unsigned>(random.between(1, 9999))};
}

}  // namespace

std::shared_ptr<const PuzzleRules> scrambledBoard(Family family, int difficulty, Random& random) {
    switch (family) {
        case Family::Swap:
            return rulesOf(swapBoard(difficulty, random));
        case Family::Rotation:
            return rulesOf(rotationBoard(difficulty, random));
        case Family::Slide:
            return rulesOf(slideBoard(difficulty, random));
        case Family::Tokens:
            return rulesOf(tokenBoard(difficulty, random));
        case Family::Turning:
            return turningBoard(difficulty, random);
        case Family::Pairs:
            return rulesOf(pairsBoard(MemoryPairs::Mode::Leave, difficulty, random));
        case Family::StayingPairs:
            break;
    }
    return rulesOf(pairsBoard(MemoryPairs::Mode::Stay, difficulty, random));
}

}  // namespace lumora
