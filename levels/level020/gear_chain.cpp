/*
 * Runs a sliding board on which gears turn when a chain of gears joins them to the driver. The
 * sliding itself is left to BlankSlide and TileBoard; after a move, Play works out the turning
 * tiles afresh from the frames, redraws them and then checks for the goal.
 */
#include "levels/level020/gear_chain.h"

namespace lumora {
namespace {

/// The drive is passed on in this many sweeps over the tiles, so a very winding chain stalls.
constexpr int SWEEPS = 5;

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const GearChain& rules)
        : rules_(rules),
          tiles_(board, host, host.solved() ? rules.slide.solved() : rules.slide.frmArr2) {
        // Shows the right gears turning before the first move, also on a board that opens solved.
        rotstart();
        rules.slide.arm(tiles_, [this](int, int) {
            rotstart();
            // Winning is judged from the goal pattern alone, not from which gears turn.
            if (meets(tiles_.frames(), rules_.slide.array)) tiles_.win(0ms);
        });
    }

private:
    // Sets the still tiles as well as the turning ones, so a gear cut off from the chain stops.
    void rotstart() const {
        const Cells turning = rules_.turning(tiles_.frames());
        for (const int number : inOrder(std::ssize(tiles_.frames()))) {
            const Clip tile = tiles_.tile(number);
            const bool turns = contains(turning, number);
            tile["w1"].gotoAndStop(turns ? 2 : 1);
            if (turns)
                tile["mc"].play();
            else
                tile["mc"].stop();
        }
    }

    // Held by reference, so the rules must outlive the board.
    const GearChain& rules_;
    TileBoard tiles_;
};

}  // namespace

// Spreads outwards from the driver, whose own frame is not checked. A gear found at a higher
// number is followed in the same sweep, one at a lower number waits for the next. On puzzle61's
// path from 22, the sweeps reach 23 and 16, then 9, then 2, then 3 to 7, so four of the five are
// enough.
Cells GearChain::turning(const Frames& frames) const {
    Cells gears{driver};
    for (int sweep = 0; sweep < SWEEPS; ++sweep) {
        for (int tile = 1; tile <= std::ssize(frames); ++tile) {
            if (!contains(gears, tile)) continue;
            for (const int other : slide.cArr2[tile - 1]) {
                if (frames[other - 1] == GEAR && !contains(gears, other)) gears.push_back(other);
            }
        }
    }
    return gears;
}

void GearChain::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

}  // namespace lumora
