#include "puzzles/group_rotation.h"

#include "puzzles/gestures.h"
#include "puzzles/search.h"
#include "puzzles/tile_swap.h"

namespace lumora {
namespace {

TileSwap swapHalf(const GroupRotation& rules) {
    return {.arr1 = rules.array,
            .z1finarray = rules.final_array,
            .adjarr = rules.neighbours(),
            .motion = {.time = rules.time, .pause = rules.time},
            .delay = rules.delay};
}

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const GroupRotation& rules)
        : rules_(rules), tiles_(board, host, opening(host, rules.array, rules.final_array)) {
        tiles_.armButtons(std::ssize(rules.arrWheel), [this](int button) { rotateFun(button); });
        if (rules.swaps) picker_.emplace(tiles_, swapHalf(rules));
    }

private:
    void rotateFun(int button) {
        tiles_.carry(rules_.arrWheel[button - 1], {.time = rules_.time}, [this] {
            if (meets(tiles_.frames(), rules_.final_array)) tiles_.win(rules_.delay);
        });
    }

    const GroupRotation& rules_;
    TileBoard tiles_;
    std::optional<TilePicker> picker_;
};

/// Presses that the search takes as one move.
struct Manoeuvre {
    std::vector<int> buttons;
    Cells sources;  ///< the tile whose picture each tile ends up with
};

Manoeuvre manoeuvre(const GroupRotation& rules, const std::vector<std::pair<int, int>>& turns) {
    Manoeuvre result{.buttons = runs(turns), .sources = inOrder(std::ssize(rules.array))};
    for (const int button : result.buttons)
        result.sources = turned(std::move(result.sources), rules.arrWheel[button - 1]);
    return result;
}

/// Every turn of a group by any number of steps. A long ring upsets too much that way, so where two
/// cross there is also "turn one, turn the other, and turn both back", which moves only a few
/// tiles.
std::vector<Manoeuvre> manoeuvres(const GroupRotation& rules) {
    constexpr int LONG_RING = 5;
    const auto length = [&](int button) -> int { return std::ssize(rules.arrWheel[button - 1]); };
    const auto cross = [&](int a, int b) {
        const Cells& ring = rules.arrWheel[a - 1];
        return a != b && std::min(length(a), length(b)) >= LONG_RING &&
               std::ranges::find_first_of(ring, rules.arrWheel[b - 1]) != ring.end();
    };
    const Cells buttons = inOrder(std::ssize(rules.arrWheel));
    std::vector<Manoeuvre> all;
    for (const int a : buttons) {
        for (int i = 1; i < length(a); ++i) {
            all.push_back(manoeuvre(rules, {{a, i}}));
            for (const int b : buttons) {
                for (int j = 1; j < length(b) && cross(a, b); ++j) {
                    all.push_back(
                        manoeuvre(rules, {{a, i}, {b, j}, {a, length(a) - i}, {b, length(b) - j}}));
                }
            }
        }
    }
    return all;
}

/// Makes all the tiles of a group neighbours, since one turn takes a picture to any of them.
Neighbours withinOneTurn(const GroupRotation& rules) {
    Neighbours near(rules.array.size());
    for (const Cells& group : rules.arrWheel) {
        for (const int cell : group)
            near[cell - 1].insert(near[cell - 1].end(), group.begin(), group.end());
    }
    return near;
}

}  // namespace

Neighbours GroupRotation::neighbours() const {
    std::vector<Cells> rings = arrWheel;
    for (Cells& ring : rings) ring.push_back(ring.front());
    return joined(rings);
}

void GroupRotation::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

std::vector<Gesture> GroupRotation::solution() const {
    if (swaps) return swapHalf(*this).solution();

    const Misplacement misplacement(withinOneTurn(*this));
    const std::vector<Manoeuvre> moves = manoeuvres(*this);
    const auto expand = [&](const Frames& frames, auto reach) {
        for (const Manoeuvre& move : moves) {
            Frames next = move.sources;
            for (int& source : next) source = frames[source - 1];
            reach(&move, std::move(next));
        }
    };
    const auto estimate = [&](const Frames& frames) {
        return 4 * misplacement(frames, final_array);
    };

    std::vector<Gesture> clicks;
    Frames frames = array;
    for (const Manoeuvre* move : search<const Manoeuvre*>(array, expand, estimate)) {
        for (const int button : move->buttons) {
            // The goal may turn up in the middle of a manoeuvre.
            if (frames == final_array) return clicks;
            frames = turned(std::move(frames), arrWheel[button - 1]);
            clicks.push_back(clickOn("n", button));
        }
    }
    return clicks;
}

std::vector<Cells> gridSquares(int columns, int rows) {
    std::vector<Cells> squares;
    for (int cell = 1; cell < columns * (rows - 1); ++cell) {
        if (cell % columns != 0)
            squares.push_back({cell, cell + 1, cell + columns + 1, cell + columns});
    }
    return squares;
}

}  // namespace lumora
