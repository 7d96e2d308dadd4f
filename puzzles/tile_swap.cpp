#include "puzzles/tile_swap.h"

#include "puzzles/gestures.h"
#include "puzzles/search.h"

namespace lumora {
namespace {

/// After each pair, tiles ignore clicks for this long.
constexpr Milliseconds REST = 100ms;

struct Play {
    Play(const Clip& board, PuzzleHost& host, const TileSwap& rules)
        : tiles(board, host, opening(host, rules.arr1, rules.z1finarray)), picker(tiles, rules) {}

    TileBoard tiles;
    TilePicker picker;
};

Neighbours partners(const TileSwap& rules) {
    if (!rules.adjarr.empty()) return rules.adjarr;
    return Neighbours(rules.arr1.size(), inOrder(std::ssize(rules.arr1)));
}

/// The cell farthest from this one. The others stay connected without it.
int outermost(int cell, const Neighbours& links) {
    std::vector<int> steps = distancesFrom(cell, links);
    std::ranges::replace(steps, OUT_OF_REACH, -1);
    return static_cast<int>(std::ranges::max_element(steps) - steps.begin()) + 1;
}

/// The cells from the nearest tile that shows the frame to the target.
Cells fetch(int frame, int target, const Frames& frames, const Neighbours& links) {
    Cells way = search<int>(
        target,
        [&](int cell, auto reach) {
            for (const int next : links[cell - 1]) reach(next, next);
        },
        [&](int cell) { return frames[cell - 1] == frame ? 0 : 1; });
    std::ranges::reverse(way);
    way.push_back(target);
    return way;
}

}  // namespace

bool TileSwap::maySwap(int first, int second) const {
    return first != second && (adjarr.empty() || contains(adjarr[first - 1], second));
}

void TileSwap::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

// Fills the board from the outside in, and cuts each finished cell off.
std::vector<Gesture> TileSwap::solution() const {
    std::vector<Gesture> clicks;
    Frames frames = arr1;
    Neighbours links = partners(*this);
    for (Cells open = inOrder(std::ssize(arr1)); frames != z1finarray;) {
        const int target = outermost(open.front(), links);
        const Cells way = fetch(z1finarray[target - 1], target, frames, links);
        for (std::size_t at = 1; at < way.size(); ++at) {
            frames = turned(frames, {way[at - 1], way[at]});
            clicks.push_back(clickOn("i", way[at - 1]));
            clicks.push_back(clickOn("i", way[at]));
        }
        std::erase(open, target);
        for (Cells& cells : links) std::erase(cells, target);
    }
    return clicks;
}

TilePicker::TilePicker(TileBoard& tiles, TileSwap rules) : tiles_(tiles), rules_(std::move(rules)) {
    tiles_.armTiles([this](int tile) { m_fun(tile); });
}

void TilePicker::m_fun(int tile) {
    if (selecte_) return;
    tiles_.light(tile, rules_.glow2);
    if (mc1_ == 0) {
        mc1_ = tile;
        return;
    }
    selecte_ = true;
    if (rules_.maySwap(mc1_, tile)) {
        tiles_.carry({mc1_, tile}, rules_.motion, [this] { checkfun(); });
    } else {
        tiles_.host().enablefalse();
        rest([this] { tiles_.host().enabletrue(); });
    }
}

void TilePicker::checkfun() {
    rest();
    // The win is reported before the rest is over, so it counts even if the player leaves in it.
    if (meets(tiles_.frames(), rules_.z1finarray)) tiles_.win(REST + rules_.delay);
}

void TilePicker::rest(Script then) {
    tiles_.dim();
    tiles_.clip().after(REST, [this, then = std::move(then)] {
        mc1_ = 0;
        selecte_ = false;
        if (then) then();
    });
}

}  // namespace lumora
