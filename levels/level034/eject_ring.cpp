/*
 * Plays and solves a dial puzzle in which each button passes pictures round a fixed cycle of
 * tiles. groupOf gives the same cycles to the live board and to the search, and wrongTiles both
 * guides the search and decides the win, so changing either alters play and solution together.
 */
#include "levels/level034/eject_ring.h"

#include <algorithm>

#include "puzzles/gestures.h"
#include "puzzles/search.h"
#include "puzzles/tile_board.h"

namespace lumora {
namespace {

bool isSpare(int frame) {
    return frame == EjectRing::FIRST_SPARE || frame == EjectRing::SECOND_SPARE;
}

/// How many tiles stand wrong, counted from the dial's best turn: 0 only when it is set.
int wrongTiles(const Frames& frames) {
    // Starts above the dial's highest possible count, 8, so the first turn tried replaces it.
    int least = EjectRing::RING + 2;
    for (int turn = 0; turn < EjectRing::RING; ++turn) {
        int wrong = 0;
        for (int tile = 1; tile <= EjectRing::RING; ++tile)
            wrong += frames[tile - 1] != (tile - 1 + turn) % EjectRing::RING + 1;
        least = std::min(least, wrong);
    }
    // A start of {2, 1, 9, 3, 4, 5, 6, 10, 7, 8} scores 5: turn 7 leaves three dial tiles wrong,
    // and neither the tray's 7 nor the well's 8 is a spare.
    return least + !isSpare(frames[EjectRing::TRAY - 1]) + !isSpare(frames[EjectRing::WELL - 1]);
}

std::vector<int> presses(const EjectRing& rules) {
    const auto expand = [](const Frames& frames, auto reach) {
        for (const int button : {EjectRing::TURN, EjectRing::EJECT})
            reach(button, turned(frames, EjectRing::groupOf(button)));
    };
    return search<int>(rules.array, expand, wrongTiles);
}

class Play {
public:
    // A puzzle already solved opens on the searched solution's last position. The rules are kept
    // by reference, so they must outlive this object.
    Play(const Clip& board, PuzzleHost& host, const EjectRing& rules)
        : rules_(rules), tiles_(board, host, host.solved() ? rules.finish() : rules.array) {
        tiles_.armButtons(2, [this](int button) { press(button); });
    }

private:
    void press(int button) {
        tiles_.carry(EjectRing::groupOf(button), {.time = rules_.time}, [this] {
            if (EjectRing::won(tiles_.frames())) tiles_.win(rules_.delay);
        });
    }

    const EjectRing& rules_;
    TileBoard tiles_;
};

}  // namespace

Cells EjectRing::groupOf(int button) {
    // The order sets the direction: with 2, 7 and 8 in mouth, tray and well, ejecting leaves 8, 2
    // and 7.
    return button == TURN ? inOrder(RING) : Cells{MOUTH, TRAY, WELL};
}

bool EjectRing::won(const Frames& frames) {
    return wrongTiles(frames) == 0;
}

Frames EjectRing::finish() const {
    Frames frames = array;
    for (const int button : presses(*this)) frames = turned(std::move(frames), groupOf(button));
    return frames;
}

void EjectRing::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

std::vector<Gesture> EjectRing::solution() const {
    std::vector<Gesture> clicks;
    for (const int button : presses(*this)) clicks.push_back(clickOn("n", button));
    return clicks;
}

}  // namespace lumora
