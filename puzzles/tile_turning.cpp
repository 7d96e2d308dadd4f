/*
 * Plays two kinds of tile puzzle and works out the clicks that solve them. In one, a tap marks a
 * tile and a button turns it; in the other, the tap itself moves the tile and its linked ones on.
 * Play and solution share the rules `turned` and `stepped`, so both follow the same arithmetic.
 * The win is tested once a move has been applied, not while it is still animating.
 */
#include "puzzles/tile_turning.h"

#include <algorithm>

#include "puzzles/gestures.h"
#include "puzzles/search.h"
#include "puzzles/tile_board.h"

namespace lumora {
namespace {

constexpr Milliseconds TURN_TIME = 500ms;
constexpr Milliseconds PRESS_TIME = 100ms;
constexpr float SWELL = 1.3f;

class Turning {
public:
    Turning(const Clip& board, PuzzleHost& host, const TileTurning& rules)
        : tiles_(board, host, Frames(rules.nearr.size(), 1)),
          angles_(host.solved() ? std::vector<int>(rules.nearr.size()) : rules.nearr) {
        for (const int tile : inOrder(std::ssize(angles_)))
            tiles_.tile(tile).setRotation(angles_[tile - 1]);
        tiles_.armTiles([this, &rules](int tile) {
            tiles_.dim();
            tiles_.light(mc1_ = tile, rules.glow);
        });
        if (host.armed()) button().arm(Pointer::Click, [this] { chengfunc(); });
    }

private:
    Clip button() const { return tiles_.clip()["btns"]; }

    // A press during a turn is ignored, so that no tile comes to rest between quarters.
    void chengfunc() {
        if (mc1_ == 0 || turn_.running()) return;
        button().gotoAndStop(2);
        button().after(PRESS_TIME, [this] { button().gotoAndStop(1); });
        // The tween aims at the raw sum, so a tile at 180 turns on to 270 instead of swinging back
        // to -90, which `tweenEndFun` then stores. The tile is captured because a tap during the
        // turn may change `mc1_`.
        turn_ = tiles_.tile(mc1_).tween({.rotation = angles_[mc1_ - 1] + 90.f}, TURN_TIME,
                                        [this, tile = mc1_] { tweenEndFun(tile); });
    }

    void tweenEndFun(int tile) {
        int& angle = angles_[tile - 1];
        angle = TileTurning::turned(angle);
        tiles_.tile(tile).setRotation(angle);
        tiles_.dim();
        mc1_ = 0;
        if (std::ranges::count(angles_, 0) == std::ssize(angles_)) tiles_.win(0ms);
    }

    TileBoard tiles_;
    std::vector<int> angles_;
    int mc1_ = 0;  ///< the pick
    Timer turn_;
};

class Stepping {
public:
    Stepping(const Clip& board, PuzzleHost& host, const TileStepping& rules)
        : rules_(rules), tiles_(board, host, opening(host, rules.frmarr, rules.crarr)) {
        tiles_.armTiles([this](int tile) { movstr(tile); });
    }

private:
    void movstr(int tile) {
        if (!rules_.sound.empty()) tiles_.host().playsound(rules_.sound);
        if (!rules_.animated) return step(tile);

        const Clip clip = tiles_.tile(tile);
        tiles_.host().enablefalse();
        tiles_.raise(tile);
        // A length of 4 gives a turn of 90 degrees. The pose is saved before the tween starts and
        // restored before the step, so the swelling does not build up from tap to tap.
        clip.tween({.scale = SWELL, .rotation = 360.f / rules_.lengths[tile - 1]}, TURN_TIME,
                   [this, tile, rest = clip.pose()] {
                       tiles_.tile(tile).setPose(rest);
                       tiles_.host().enabletrue();
                       step(tile);
                   });
    }

    void step(int tile) {
        tiles_.set(rules_.stepped(tiles_.frames(), tile));
        if (tiles_.frames() == rules_.crarr) tiles_.win(0ms);
    }

    const TileStepping& rules_;
    TileBoard tiles_;
};

/// How often to tap each tile. Every pass settles the tiles one link further down.
std::vector<int> tapsFor(const TileStepping& rules) {
    const int count = std::ssize(rules.frmarr);
    std::vector<int> taps(count);
    // A tile's count depends on the taps of the tiles that step it, which may not be settled in an
    // early pass. Without loops a chain has at most `count` tiles, so this many passes are enough.
    for (int pass = 0; pass < count; ++pass) {
        for (int index = 0; index < count; ++index) {
            int owed = rules.crarr[index] - rules.frmarr[index];
            for (int other = 0; other < count; ++other) {
                if (contains(rules.adjarr[other], index + 1)) owed -= taps[other];
            }
            const int length = rules.lengths[index];
            // The first remainder can be negative: from frame 3 to frame 1 with length 4, -2 is
            // owed, which becomes 2 taps.
            taps[index] = (owed % length + length) % length;
        }
    }
    return taps;
}

}  // namespace

void TileTurning::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Turning>(board, host, *this);
}

std::vector<Gesture> TileTurning::solution() const {
    std::vector<Gesture> clicks;
    for (const int tile : inOrder(std::ssize(nearr))) {
        // An angle such as 45 would go on to 135, 225 and beyond without meeting 180 or 0, and the
        // loop below would not end.
        if (nearr[tile - 1] % 90 != 0 || std::abs(nearr[tile - 1]) > 180) throw Unsolvable();
        for (int angle = nearr[tile - 1]; angle != 0; angle = turned(angle)) {
            // The end of a turn clears the pick, so the tile is clicked again before each press.
            // From 90 it takes three such pairs, by way of 180 and -90.
            clicks.push_back(clickOn("i", tile));
            clicks.push_back({.path = "btns"});
        }
    }
    return clicks;
}

Frames TileStepping::stepped(Frames frames, int tile) const {
    const auto step = [&](int one) { frames[one - 1] = frames[one - 1] % lengths[one - 1] + 1; };
    step(tile);
    // The links of a linked tile are not followed in turn; `tapsFor` counts on this when it
    // subtracts direct taps only.
    for (const int linked : adjarr[tile - 1]) step(linked);
    return frames;
}

void TileStepping::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Stepping>(board, host, *this);
}

std::vector<Gesture> TileStepping::solution() const {
    const std::vector<int> taps = tapsFor(*this);
    std::vector<Gesture> clicks;
    Frames frames = frmarr;
    for (const int tile : inOrder(std::ssize(taps))) {
        for (int tap = 0; tap < taps[tile - 1]; ++tap) {
            frames = stepped(frames, tile);
            clicks.push_back(clickOn("i", tile));
        }
    }
    // The replay exposes counts that do not work, as with looped links or a goal frame outside a
    // tile's cycle.
    if (frames != crarr) throw Unsolvable();
    return clicks;
}

}  // namespace lumora
