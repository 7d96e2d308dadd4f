#include "puzzles/blank_slide.h"

#include "puzzles/gestures.h"
#include "puzzles/search.h"

namespace lumora {
namespace {

struct Play {
    Play(const Clip& board, PuzzleHost& host, const BlankSlide& rules)
        : tiles(board, host, host.solved() ? rules.solved() : rules.frmArr2) {
        rules.arm(tiles, [this, &rules](int, int) {
            if (meets(tiles.frames(), rules.array)) tiles.win(0ms);
        });
    }

    TileBoard tiles;
};

/// The goal's cells, those farthest from where the blank ends first, so that the room left to move
/// in shrinks towards it.
Cells fillingOrder(const BlankSlide& rules) {
    const int end =
        rules.blankCell(contains(rules.array, rules.blank) ? rules.array : rules.frmArr2);
    const std::vector<int> steps = distancesFrom(end, rules.cArr2);
    Cells cells = inOrder(std::ssize(rules.array));
    std::erase_if(cells, [&](int cell) { return rules.array[cell - 1] == ANY_FRAME; });
    std::ranges::stable_sort(cells, std::greater(), [&](int cell) { return steps[cell - 1]; });
    return cells;
}

/// The goal, also asking the fixed tiles for what they show, so that nothing counts on moving them.
Frames pinned(Frames goal, const BlankSlide& rules) {
    for (const int tile : rules.fixed) goal[tile - 1] = rules.frmArr2[tile - 1];
    return goal;
}

/// The slides that reach a goal. They are found with the pictures it does not ask for made alike.
Cells slidesTo(const Frames& goal, Frames frames, const BlankSlide& rules,
               const Misplacement& misplacement, const std::vector<std::vector<int>>& steps) {
    for (int& frame : frames) {
        if (frame != rules.blank && !contains(goal, frame)) frame = ANY_FRAME;
    }
    const auto expand = [&](const Frames& now, auto reach) {
        for (const int tile : rules.movable(now)) reach(tile, rules.slid(now, tile));
    };
    // Nothing gets better until the blank has come to a picture that must move.
    const auto estimate = [&](const Frames& now) {
        const std::vector<int>& fromBlank = steps[rules.blankCell(now) - 1];
        int away = 0;
        int approach = OUT_OF_REACH;
        for (int cell = 1; cell <= std::ssize(goal); ++cell) {
            if (goal[cell - 1] == ANY_FRAME || goal[cell - 1] == now[cell - 1]) continue;
            const Misplacement::Source source = misplacement.nearest(cell, now, goal);
            if (source.steps == OUT_OF_REACH) throw Unsolvable();
            away += source.steps;
            approach = std::min(approach, fromBlank[source.cell - 1]);
        }
        return away == 0 ? 0 : 8 * away + 3 * approach;
    };
    return search<int>(std::move(frames), expand, estimate);
}

}  // namespace

int BlankSlide::blankCell(const Frames& frames) const {
    return static_cast<int>(std::ranges::find(frames, blank) - frames.begin()) + 1;
}

Cells BlankSlide::movable(const Frames& frames) const {
    Cells tiles = cArr2[blankCell(frames) - 1];
    std::erase_if(tiles, [&](int tile) { return contains(fixed, tile); });
    return tiles;
}

Frames BlankSlide::slid(const Frames& frames, int tile) const {
    return turned(frames, {tile, blankCell(frames)});
}

Frames BlankSlide::solved() const {
    const Misplacement misplacement(cArr2);
    const Frames goal = pinned(array, *this);
    Frames frames = frmArr2;
    for (const int cell : inOrder(std::ssize(frames))) {
        if (array[cell - 1] != ANY_FRAME && array[cell - 1] != frames[cell - 1])
            frames = turned(frames, {cell, misplacement.nearest(cell, frames, goal).cell});
    }
    return frames;
}

void BlankSlide::arm(TileBoard& tiles, std::function<void(int, int)> done) const {
    tiles.armTiles([this, &tiles, done = std::move(done)](int tile) {
        if (!contains(movable(tiles.frames()), tile)) return;
        const int target = blankCell(tiles.frames());
        tiles.light(tile);
        tiles.carry({tile, target}, {.time = time}, [&tiles, done, tile, target] {
            tiles.dim();
            done(tile, target);
        });
    });
    for (const int tile : fixed) tiles.tile(tile).disarm();
}

void BlankSlide::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

// Asks for one more cell of the goal at a time, which keeps every search small.
std::vector<Gesture> BlankSlide::solution() const {
    const Misplacement misplacement(cArr2);
    std::vector<std::vector<int>> steps;
    for (const int cell : inOrder(std::ssize(cArr2))) steps.push_back(distancesFrom(cell, cArr2));

    std::vector<Gesture> clicks;
    Frames frames = frmArr2;
    Frames goal = pinned(Frames(array.size(), ANY_FRAME), *this);
    for (const int cell : fillingOrder(*this)) {
        goal[cell - 1] = array[cell - 1];
        for (const int tile : slidesTo(goal, frames, *this, misplacement, steps)) {
            frames = slid(frames, tile);
            clicks.push_back(clickOn("i", tile));
            if (meets(frames, array)) return clicks;
        }
    }
    return clicks;
}

Frames pathGoal(int count, const Cells& path, int frame) {
    Frames goal(count, ANY_FRAME);
    for (const int cell : path) goal[cell - 1] = frame;
    return goal;
}

}  // namespace lumora
