/*
 * Plays the row-shifting board and works out its solution. Play reacts to clicks, while ride runs
 * the whole course on plain frames, for the click list and for showing an already solved board.
 * Both settle the marker through markerAfter, so they follow the same rules. Cells count from 1,
 * hence the - 1 in frame lookups.
 */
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
    // Button 3 gives cells 19 to 27, button 11 the same cells from 27 down to 19.
    Cells cells = button <= ROWS ? inOrder(SIZE) : reversed(SIZE);
    for (int& cell : cells) cell += (button - 1) % ROWS * SIZE;
    return cells;
}

/// Where the marker comes to rest, given the frames after a button's shift.
int markerAfter(int marker, int button, const Frames& frames) {
    if (contains(groupOf(button), marker)) marker += button <= ROWS ? 1 : -1;
    // One shift can drop the marker several rows. The goal's frame is not PLATFORM, so the loop
    // ends there without reading below the last row.
    while (frames[marker - 1] == RowShift::PLATFORM && frames[marker + SIZE - 1] != RowShift::OPEN)
        marker += SIZE;
    return marker;
}

/// Carries the marker over whatever waits in the row below: the buttons, and what they leave.
struct Ride {
    std::vector<int> buttons;
    Frames frames;
    int marker = 0;
};

Ride ride(const RowShift& rules) {
    Ride ride{{}, rules.startFrames(), rules.platforms.front()};
    while (ride.marker != rules.goal) {
        const int row = (ride.marker - 1) / SIZE + 1;
        // Only the marker's own row gets shifted, so the platform below still stands on its
        // starting cell.
        const int next = row < ROWS ? rules.platforms[row] : rules.goal;
        // From 8 the target 14 is not past 17, so button 9 is pressed until the marker reaches 5
        // and drops to 14.
        const int button = next > ride.marker + SIZE ? row : row + ROWS;
        ride.buttons.push_back(button);
        ride.frames = turned(ride.frames, groupOf(button));
        ride.marker = markerAfter(ride.marker, button, ride.frames);
    }
    return ride;
}

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const RowShift& rules)
        : tiles_(board, host, rules.startFrames()),
          marker_(rules.platforms.front()),
          goal_(rules.goal) {
        if (host.solved()) {
            const Ride done = ride(rules);
            tiles_.set(done.frames);
            marker_ = done.marker;
        }
        tiles_.tile(marker_)["mc"].show();
        tiles_.armButtons(2 * ROWS, [this](int button) { rotateFun(button); });
    }

private:
    void rotateFun(int button) {
        const Cells group = groupOf(button);
        // The platform already stands at the end of its row in this direction, so the click is
        // ignored.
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

std::vector<Gesture> RowShift::solution() const {
    std::vector<Gesture> clicks;
    for (const int button : ride(*this).buttons) clicks.push_back(clickOn("n", button));
    return clicks;
}

}  // namespace lumora
