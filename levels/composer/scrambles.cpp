#include "levels/composer/scrambles.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <set>
#include <tuple>
#include <unordered_map>

#include "levels/level034/eject_ring.h"
#include "puzzles/blank_slide.h"
#include "puzzles/group_rotation.h"
#include "puzzles/memory_pairs.h"
#include "puzzles/search.h"
#include "puzzles/tile_swap.h"
#include "puzzles/tile_turning.h"
#include "puzzles/token_move.h"

namespace lumora {
namespace {

template <class Tables>
const Tables* tablesIn(const PuzzleRules& rules) {
    const auto* typed = dynamic_cast<const Rules<Tables>*>(&rules);
    return typed ? &typed->tables() : nullptr;
}

int atLeastOne(int moves) {
    return std::max(moves, 1);
}

int dividedUp(int moves, int each) {
    return (moves + each - 1) / each;
}

/// Every two cells joined, for the boards that have no links.
Neighbours everyCellJoined(int count) {
    Neighbours all(static_cast<std::size_t>(count));
    for (int cell = 1; cell <= count; ++cell) {
        for (int other = 1; other <= count; ++other)
            if (other != cell) all[cell - 1].push_back(other);
    }
    return all;
}

/// The length of a shortest way, or nothing if it is longer than the limit or once so many
/// positions have been reached. Positions are taken in the order of their moves so far plus the
/// estimate, which never says more than is left, and the deeper first among equals, so that a
/// board whose estimate is exact goes straight to its goal; a position reached again by fewer
/// moves is taken again. The solvers' own search may find a longer way, faster.
template <class Expand, class Estimate>
std::optional<int> lengthOfWay(const Frames& start, Expand expand, Estimate estimate, int limit) {
    constexpr std::size_t PATIENCE = 2'000'000;
    struct Open {
        int bound;
        int moves;
        Frames frames;
        bool operator>(const Open& other) const {
            return std::tie(bound, other.moves) > std::tie(other.bound, moves);
        }
    };
    std::unordered_map<Frames, int, StateHash> fewest{{start, 0}};
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    open.push({estimate(start), 0, start});
    while (!open.empty() && fewest.size() <= PATIENCE && open.top().bound <= limit) {
        const Open now = open.top();
        open.pop();
        if (fewest.at(now.frames) < now.moves) continue;
        if (estimate(now.frames) == 0) return now.moves;
        expand(now.frames, [&](int, Frames next) {
            const auto [known, isNew] = fewest.try_emplace(next, now.moves + 1);
            if (!isNew && known->second <= now.moves + 1) return;
            known->second = now.moves + 1;
            const int bound = now.moves + 1 + estimate(next);
            open.push({bound, now.moves + 1, std::move(next)});
        });
    }
    return std::nullopt;
}

std::optional<int> fewestSwaps(const TileSwap& rules, int limit) {
    const int count = static_cast<int>(rules.arr1.size());
    const Neighbours joins = rules.adjarr.empty() ? everyCellJoined(count) : rules.adjarr;
    const Misplacement misplacement(joins);
    const std::set<int> kinds(rules.z1finarray.begin(), rules.z1finarray.end());
    const bool allDiffer = rules.adjarr.empty() && std::ssize(kinds) == count &&
                           !kinds.contains(ANY_FRAME) &&
                           std::ranges::is_permutation(rules.arr1, rules.z1finarray);
    // Tiles that may all swap and all differ take one swap less than their count for each cycle.
    const auto cyclesLeft = [&](const Frames& frames) {
        std::vector<bool> seen(static_cast<std::size_t>(count));
        int swaps = 0;
        for (int cell = 0; cell < count; ++cell) {
            if (seen[cell]) continue;
            for (int at = cell; !seen[at]; ++swaps) {
                seen[at] = true;
                at = static_cast<int>(std::ranges::find(rules.z1finarray, frames[at]) -
                                      rules.z1finarray.begin());
            }
            --swaps;
        }
        return swaps;
    };
    const auto expand = [&](const Frames& frames, auto reach) {
        for (int first = 1; first <= count; ++first) {
            for (const int second : joins[first - 1])
                if (second > first) reach(0, turned(frames, {first, second}));
        }
    };
    const auto estimate = [&](const Frames& frames) {
        if (meets(frames, rules.z1finarray)) return 0;
        return atLeastOne(allDiffer ? cyclesLeft(frames)
                                    : dividedUp(misplacement(frames, rules.z1finarray), 2));
    };
    return lengthOfWay(rules.arr1, expand, estimate, limit);
}

std::optional<int> fewestTurns(const GroupRotation& rules, int limit) {
    const Neighbours joins = rules.neighbours();
    const Misplacement misplacement(joins);
    std::size_t widest = rules.swaps ? 2 : 1;
    for (const Cells& group : rules.arrWheel) widest = std::max(widest, group.size());
    const auto expand = [&](const Frames& frames, auto reach) {
        for (const Cells& group : rules.arrWheel) reach(0, turned(frames, group));
        if (!rules.swaps) return;
        for (int first = 1; first <= std::ssize(joins); ++first) {
            for (const int second : joins[first - 1])
                if (second > first) reach(0, turned(frames, {first, second}));
        }
    };
    const auto estimate = [&](const Frames& frames) {
        if (meets(frames, rules.final_array)) return 0;
        return atLeastOne(
            dividedUp(misplacement(frames, rules.final_array), static_cast<int>(widest)));
    };
    return lengthOfWay(rules.array, expand, estimate, limit);
}

std::optional<int> fewestSlides(const BlankSlide& rules, int limit) {
    const Misplacement misplacement(rules.cArr2);
    // The blank goes wherever the pictures leave it.
    Frames pictures = rules.array;
    std::ranges::replace(pictures, rules.blank, ANY_FRAME);
    const auto expand = [&](const Frames& frames, auto reach) {
        for (const int tile : rules.movable(frames)) reach(0, rules.slid(frames, tile));
    };
    const auto estimate = [&](const Frames& frames) {
        return meets(frames, rules.array) ? 0 : atLeastOne(misplacement(frames, pictures));
    };
    return lengthOfWay(rules.frmArr2, expand, estimate, limit);
}

std::optional<int> fewestSteps(const TokenMove& rules, int limit) {
    const int count = static_cast<int>(rules.frmarr.size());
    const Neighbours joins = rules.adjarr.empty() ? everyCellJoined(count) : rules.adjarr;
    const Misplacement misplacement(joins);
    Frames tokens = rules.crctArr;
    std::ranges::replace(tokens, rules.empty, ANY_FRAME);
    const auto expand = [&](const Frames& frames, auto reach) {
        for (int from = 1; from <= count; ++from) {
            if (frames[from - 1] == rules.empty) continue;
            for (const int to : joins[from - 1])
                if (frames[to - 1] == rules.empty) reach(0, turned(frames, {from, to}));
        }
    };
    const auto estimate = [&](const Frames& frames) {
        return rules.won(frames) ? 0 : atLeastOne(misplacement(frames, tokens));
    };
    return lengthOfWay(rules.frmarr, expand, estimate, limit);
}

std::optional<int> fewestTaps(const TileStepping& rules, int limit) {
    const int count = static_cast<int>(rules.frmarr.size());
    // A dial that no other drives turns only when it is tapped itself.
    std::vector<bool> driven(static_cast<std::size_t>(count));
    for (const Cells& linked : rules.adjarr) {
        for (const int tile : linked) driven[tile - 1] = true;
    }
    const auto expand = [&](const Frames& frames, auto reach) {
        for (int tile = 1; tile <= count; ++tile) reach(0, rules.stepped(frames, tile));
    };
    const auto estimate = [&](const Frames& frames) {
        if (frames == rules.crarr) return 0;
        int taps = 0;
        for (int tile = 0; tile < count; ++tile) {
            if (!driven[tile])
                taps +=
                    (rules.crarr[tile] - frames[tile] + rules.lengths[tile]) % rules.lengths[tile];
        }
        return atLeastOne(taps);
    };
    return lengthOfWay(rules.frmarr, expand, estimate, limit);
}

std::optional<int> fewestQuarterTurns(const TileTurning& rules, int limit) {
    const auto left = [](int angle) {
        int turns = 0;
        for (; angle != 0; angle = TileTurning::turned(angle)) ++turns;
        return turns;
    };
    const auto expand = [&](const Frames& angles, auto reach) {
        for (std::size_t tile = 0; tile < angles.size(); ++tile) {
            Frames next = angles;
            next[tile] = TileTurning::turned(next[tile]);
            reach(0, std::move(next));
        }
    };
    const auto estimate = [&](const Frames& angles) {
        int turns = 0;
        for (const int angle : angles) turns += left(angle);
        return turns;
    };
    return lengthOfWay(rules.nearr, expand, estimate, limit);
}

std::optional<int> fewestPresses(const EjectRing& rules, int limit) {
    const auto expand = [](const Frames& frames, auto reach) {
        for (const int button : {EjectRing::TURN, EjectRing::EJECT})
            reach(0, turned(frames, EjectRing::groupOf(button)));
    };
    return lengthOfWay(
        rules.array, expand, [](const Frames& frames) { return EjectRing::won(frames) ? 0 : 1; },
        limit);
}

/// A board that the search gives up on counts as too long.
int lengthOf(std::optional<int> moves) {
    return moves.value_or(OUT_OF_REACH);
}

/// How far a position is from the goal, in the fewest moves that win it.
using Measure = std::function<int(const Frames&)>;
/// One legal move from a position, drawn from the random source.
using Move = std::function<Frames(Frames, Random&)>;

/// A board that takes fewer moves is over before it is seen.
constexpr int FEWEST_MOVES = 4;

/// What a board whose scramble went too far is cut back to, the more the harder the level.
int wantedMoves(int difficulty) {
    return FEWEST_MOVES + 2 * difficulty;
}

/// Makes at least so many moves from the goal, and goes on until half the tiles are out of place.
/// The walk is as long as it always was, so that the rest of the level draws the numbers that it
/// did and its saved games still fit, and its end is the board when that takes from
/// `FEWEST_MOVES` to `MOVES_LINE` moves to win. Else the board is the farthest of the walk's first
/// `MOVES_LINE` positions, which no more moves can win; and if that is nearer than `wanted`, it
/// walks on from there, with a copy of the random source, until it is far enough.
Frames scrambled(const Frames& goal, int moves, int wanted, Random& random, const Move& move,
                 const Measure& measure) {
    const auto misplaced = [&](const Frames& frames) {
        std::size_t count = 0;
        for (std::size_t cell = 0; cell < goal.size(); ++cell) count += frames[cell] != goal[cell];
        return count;
    };
    Frames frames = goal;
    std::vector<Frames> early;
    while (moves-- > 0 || 2 * misplaced(frames) < goal.size()) {
        Frames next = move(frames, random);
        if (next == frames) continue;
        frames = std::move(next);
        if (early.size() < MOVES_LINE) early.push_back(frames);
    }
    const int length = measure(frames);
    if (length >= FEWEST_MOVES && length <= MOVES_LINE) return frames;

    int farthest = 0;
    for (const Frames& position : early) {
        const int away = measure(position);
        if (away >= farthest) std::tie(farthest, frames) = std::tie(away, position);
    }
    // A move shortens the way by one at most, and lengthens it by a few, so the walk stops soon
    // after what is wanted, and well within the line.
    Random aside = random;
    for (int tries = 0; farthest < wanted && tries < 200; ++tries) {
        Frames next = move(frames, aside);
        if (const int away = measure(next); away >= farthest || (away > 0 && aside.oneIn(2)))
            std::tie(farthest, frames) = std::tie(away, next);
    }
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
    const auto swap = [&](Frames frames, Random& with) {
        const int first = anyCell(frames, with);
        const int second =
            board.adjarr.empty() ? anyCell(frames, with) : with.pick(board.adjarr[first - 1]);
        return turned(std::move(frames), {first, second});
    };
    board.arr1 = scrambled(board.z1finarray, 12 + 8 * difficulty, wantedMoves(difficulty), random,
                           swap, [board](const Frames& frames) mutable {
                               board.arr1 = frames;
                               return lengthOf(fewestSwaps(board, MOVES_LINE));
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
    const auto press = [&](Frames frames, Random& with) {
        return turned(std::move(frames), with.pick(board.arrWheel));
    };
    board.array = scrambled(board.final_array, 3 + 3 * difficulty, wantedMoves(difficulty), random,
                            press, [board](const Frames& frames) mutable {
                                board.array = frames;
                                return lengthOf(fewestTurns(board, MOVES_LINE));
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
    const auto slide = [&](const Frames& frames, Random& with) {
        return board.slid(frames, with.pick(board.movable(frames)));
    };
    board.frmArr2 = scrambled(board.array, 14 + 20 * difficulty, wantedMoves(difficulty), random,
                              slide, [board](const Frames& frames) mutable {
                                  board.frmArr2 = frames;
                                  return lengthOf(fewestSlides(board, MOVES_LINE));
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
    const auto step = [&](Frames frames, Random& with) {
        const int from = anyCell(frames, with);
        const int to = with.pick(board.adjarr[from - 1]);
        return frames[to - 1] == board.empty ? turned(std::move(frames), {from, to}) : frames;
    };
    board.frmarr = scrambled(board.crctArr, 400, wantedMoves(difficulty), random, step,
                             [board](const Frames& frames) mutable {
                                 board.frmarr = frames;
                                 return lengthOf(fewestSteps(board, MOVES_LINE));
                             });
    return board;
}

std::shared_ptr<const PuzzleRules> turningBoard(int difficulty, Random& random) {
    const int side = 3 + (difficulty + 1) / 2;
    const int sort = random.between(0, difficulty == 0 ? 1 : 2);
    if (sort == 0) {
        TileTurning board{.shape = {.columns = side}};
        // A tile turns only one way, so the scramble turns tiles back, and each of its turns
        // takes one to undo.
        const auto turn = [](Frames frames, Random& with) {
            int& angle = frames[anyCell(frames, with) - 1];
            angle = angle == -90 ? 180 : angle - 90;
            return frames;
        };
        board.nearr = scrambled(Frames(side * side, 0), 2 * side * side, wantedMoves(difficulty),
                                random, turn, [board](const Frames& angles) mutable {
                                    board.nearr = angles;
                                    return lengthOf(fewestQuarterTurns(board, MOVES_LINE));
                                });
        return rulesOf(board);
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
    // Likewise a tap only turns dials on.
    const auto tap = [&](Frames frames, Random& with) {
        const auto back = [&](int tile) {
            int& frame = frames[tile - 1];
            frame = frame == 1 ? board.lengths[tile - 1] : frame - 1;
        };
        const int tile = anyCell(frames, with);
        back(tile);
        for (const int linked : board.adjarr[tile - 1]) back(linked);
        return frames;
    };
    board.frmarr = scrambled(board.crarr, 2 * side * side, wantedMoves(difficulty), random, tap,
                             [board](const Frames& frames) mutable {
                                 board.frmarr = frames;
                                 return lengthOf(fewestTaps(board, MOVES_LINE));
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

std::optional<int> fewestMoves(const PuzzleRules& rules, int limit) {
    if (const auto* swap = tablesIn<TileSwap>(rules)) return fewestSwaps(*swap, limit);
    if (const auto* rotation = tablesIn<GroupRotation>(rules)) return fewestTurns(*rotation, limit);
    if (const auto* slide = tablesIn<BlankSlide>(rules)) return fewestSlides(*slide, limit);
    if (const auto* tokens = tablesIn<TokenMove>(rules)) return fewestSteps(*tokens, limit);
    if (const auto* dials = tablesIn<TileStepping>(rules)) return fewestTaps(*dials, limit);
    if (const auto* tiles = tablesIn<TileTurning>(rules)) return fewestQuarterTurns(*tiles, limit);
    if (const auto* ring = tablesIn<EjectRing>(rules)) return fewestPresses(*ring, limit);
    // Each pair is turned once, by a player who remembers where its cards lie.
    if (const auto* cards = tablesIn<MemoryPairs>(rules)) return cards->pairs;
    return std::nullopt;
}

}  // namespace lumora
