/*
 * Runs a puzzle of outer discs, each joined to a centre disc by a tube, where every outer disc
 * must end up in its one goal colour. Position holds the rings and the way each tube carries next;
 * Play and Sorter both change it through turn and carry, so the board and the computed solution
 * obey the same rules. Sorter finds the clicks from the start position. Play begins from its
 * result if the puzzle is already solved, and otherwise animates each click, redraws and tests for
 * the win.
 */
#include "levels/level063/discs_and_tubes.h"

#include <utility>

#include <algorithm>

#include "puzzles/gestures.h"

namespace lumora {
namespace {

using Position = DiscsAndTubes::Position;
constexpr int TUBES = DiscsAndTubes::TUBES;
constexpr int CENTRE = DiscsAndTubes::CENTRE;
constexpr int EMPTY = DiscsAndTubes::EMPTY;
constexpr int READY_IN = DiscsAndTubes::READY_IN;
constexpr int READY_OUT = DiscsAndTubes::READY_OUT;

constexpr Milliseconds TURN_TIME = 500ms;
constexpr Milliseconds CARRY_TIME = 200ms;

/// Plays the puzzle as exchanges of two balls, and notes the clicks.
struct Sorter {
    // Both balls go to the centre first, since a disc needs a gap before it can take the other
    // ball. This requires two EMPTY places in the centre and both tubes set to carry inwards; each
    // tube is used twice, so both end up set inwards again.
    void exchange(int disc, int ball, int otherDisc, int otherBall) {
        fetch(disc, ball);
        fetch(otherDisc, otherBall);
        send(otherDisc, ball);
        send(disc, otherBall);
    }

    void fetch(int tube, int ball) {
        while (position.outer(tube) != ball) turn(tube);
        // The tube carries inwards here, so a gap in the centre must face it. The outer disc then
        // stays put, with its new gap at the tube for the ball to come.
        send(tube, EMPTY);
    }

    /// Turns the centre until that frame faces the tube, and uses the tube.
    void send(int tube, int frame) {
        while (position.inner(tube) != frame) turn(CENTRE);
        position.carry(tube);
        clicks.push_back(clickOn("r", tube));
    }

    void turn(int disc) {
        position.turn(disc);
        clicks.push_back(clickOn("b", disc));
    }

    Position position;
    std::vector<Gesture> clicks;
};

/// Sorts every ball onto its disc.
Sorter sorted(const DiscsAndTubes& rules) {
    Sorter sorter{.position = {rules.start}};
    // Earlier discs are finished and not touched again. The last disc comes right by itself,
    // provided that each colour has exactly as many balls as a disc has places and none start in
    // the centre.
    for (int disc = 1; disc < TUBES; ++disc) {
        const int color = rules.goal[disc - 1];
        const auto& ring = sorter.position.marks[disc - 1];
        for (int other = disc + 1; other <= TUBES; ++other) {
            while (std::ranges::count(sorter.position.marks[other - 1], color) > 0) {
                // For choice, give the other disc a ball of its own colour.
                auto stray = std::ranges::find(ring, rules.goal[other - 1]);
                if (stray == ring.end())
                    stray = std::ranges::find_if(ring, [&](int ball) { return ball != color; });
                // The balls are passed by value, because stray points into a ring that exchange
                // turns.
                sorter.exchange(disc, *stray, other, color);
            }
        }
    }
    return sorter;
}

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const DiscsAndTubes& rules)
        : board_(board),
          host_(host),
          rules_(rules),
          position_(host.solved() ? sorted(rules).position : Position{rules.start}) {
        for (int number = 1; number <= TUBES; ++number) {
            const Clip tube = board_.child("r", number);
            tube.gotoAndStop(position_.outwards[number - 1] ? READY_OUT : READY_IN);
            tube["mc"].gotoAndStop(EMPTY);
            // The two frame scripts bring the tube's clip to rest at the end of each run, at
            // READY_IN or READY_OUT, where the next use starts it again.
            tube.addFrameScript(READY_IN - 1, [tube] { tube.gotoAndStop(READY_IN); });
            tube.addFrameScript(tube.totalFrames(), [tube] { tube.gotoAndStop(READY_OUT); });
            tube.arm(Pointer::Click, [this, number] { arrowrotfun(number); });
        }
        for (int disc = 1; disc <= CENTRE; ++disc)
            board_.child("b", disc).arm(Pointer::Click, [this, disc] { ballrotfun(disc); });
        show(position_);
    }

private:
    void ballrotfun(int number) {
        host_.enablefalse();
        const Clip disc = board_.child("b", number);
        // The balls stay upright, so that nothing jumps when the disc is set back.
        for (const Clip& mark : disc.children()) mark.tween({.rotation = -90}, TURN_TIME);
        // The clips go back to their old angles and the frames move on one place instead, so
        // position_ must be turned before chkpuzz61 redraws.
        disc.tween({.rotation = 90}, TURN_TIME, [this, disc, number] {
            disc.setRotation(0);
            for (const Clip& mark : disc.children()) mark.setRotation(0);
            position_.turn(number);
            chkpuzz61();
        });
    }

    void arrowrotfun(int number) {
        const Clip tube = board_.child("r", number);
        // The clip is asked first because carry changes position_ at once. It may still be playing
        // when chkpuzz61 calls enabletrue after CARRY_TIME.
        if (tube.playing() || !position_.carry(number)) return;
        host_.enablefalse();
        Position underWay = position_;
        // carry has already flipped the direction, so outwards now means that the ball has just
        // come in and lies at inner. Emptying that place in the copy shows the ball only in the
        // tube until the delay is over.
        int& arrival =
            underWay.outwards[number - 1] ? underWay.inner(number) : underWay.outer(number);
        tube["mc"].gotoAndStop(std::exchange(arrival, EMPTY));
        show(underWay);
        tube.gotoAndPlay(tube.currentFrame() + 1);
        board_.after(CARRY_TIME, [this, tube] {
            tube["mc"].gotoAndStop(EMPTY);
            chkpuzz61();
        });
    }

    void chkpuzz61() {
        show(position_);
        host_.enabletrue();
        if (!rules_.solved(position_)) return;
        for (const Clip& child : board_.children()) child.disarm();
        host_.won(0ms);
    }

    void show(const Position& position) const {
        for (int disc = 1; disc <= CENTRE; ++disc) {
            int mark = 0;
            for (const int frame : position.marks[disc - 1])
                board_.child("b", disc).child("i", ++mark).gotoAndStop(frame);
        }
    }

    Clip board_;
    PuzzleHost& host_;
    DiscsAndTubes rules_;
    Position position_;
};

}  // namespace

// The last place comes to the front and the others move one on: 1, 2, 3, 4 becomes 4, 1, 2, 3.
void Position::turn(int disc) {
    auto& ring = marks[disc - 1];
    std::rotate(ring.begin(), ring.end() - 1, ring.end());
}

// Returns false with nothing changed if the source is blocked or the target is filled. Otherwise
// the direction flips, so using the tube again with no turn in between takes the ball back.
bool Position::carry(int tube) {
    bool& out = outwards[tube - 1];
    int& from = out ? inner(tube) : outer(tube);
    int& to = out ? outer(tube) : inner(tube);
    if (from >= BLOCKED || to != EMPTY) return false;
    std::swap(from, to);
    out = !out;
    return true;
}

// Compares as many rings as goal has entries, and every place in them must show the goal colour,
// so a gap on a disc counts against it.
bool DiscsAndTubes::solved(const Position& position) const {
    return std::equal(goal.begin(), goal.end(), position.marks.begin(), [](int color, auto& ring) {
        return std::ranges::count(ring, color) == std::ssize(ring);
    });
}

void DiscsAndTubes::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

std::vector<Gesture> DiscsAndTubes::solution() const {
    return sorted(*this).clicks;
}

}  // namespace lumora
