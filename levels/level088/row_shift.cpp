#include "levels/level088/row_shift.h"

#include <algorithm>

#include "puzzles/gestures.h"
#include "puzzles/tile_board.h"

namespace lumora {
namespace {

constexpr int SIZE = RowShift::SIZE;
constexpr int ROWS = RowShift::ROWS;

/// The cells of a button's row, in the order in which their pictures move.
Cells groupOf(int button) {
    Cells cells = button <= ROWS ? inOrder(SIZE) : reversed(SIZE);
    for (int& cell : cells) cell += (button - 1) % ROWS * SIZE;
    return cells;
}

/// Where the marker comes to rest, given the frames after a button's shift.
int markerAfter(int marker, int button, const Frames& frames) {
    if (contains(groupOf(button), marker)) marker += button <= ROWS ? 1 : -1;
    while (frames[marker - 1] == RowShift::PLATFORM && frames[marker + SIZE - 1] != RowShift::OPEN)
        marker += SIZE;
    return marker;
}

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const RowShift& rules)
        : tiles_(board, host, rules.startFrames()),
          marker_(rules.platforms.front()),
          goal_(rules.goal) {
        tiles_.tile(marker_)["mc"].show();
        tiles_.armButtons(2 * ROWS, [this](int button) { rotateFun(button); });
    }

private:
    void rotateFun(int button) {
        const Cells group = groupOf(button);
        if (tiles_.frames()[group.back() - 1] == RowShift::PLATFORM) return;
        tiles_.carry(group, {}, [this, button] { downmccheckfun(button); });
    }

    void downmccheckfun(int button) {
        tiles_.tile(marker_)["mc"].hide();
        marker_ = markerAfter(marker_, button, tiles_.frames());
        tiles_.tile(marker_)["mc"].show();
        if (marker_ == goal_) tiles_.win(0ms);
    }

    TileBoard tiles_;
    int marker_;
    int goal_;
};

}  // namespace

Frames RowShift::startFrames() const {
    Frames frames(SIZE * SIZE, OPEN);
    for (const int cell : platforms) frames[cell - 1] = PLATFORM;
    frames[goal - 1] = GOAL;
    return frames;
}

void RowShift::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

// Carries the marker over whatever waits in the row below.
std::vector<Gesture> RowShift::solution() const {
    std::vector<Gesture> clicks;
    Frames frames = startFrames();
    for (int marker = platforms.front(); marker != goal;) {
        const int row = (marker - 1) / SIZE + 1;
        const int next = row < ROWS ? platforms[row] : goal;
        const int button = next > marker + SIZE ? row : row + ROWS;
        clicks.push_back(clickOn("n", button));
        frames = turned(frames, groupOf(button));
        marker = markerAfter(marker, button, frames);
    }
    return clicks;
}

}  // namespace lumora
