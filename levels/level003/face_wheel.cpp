/*
 * Runs a board of wheels that pass through a list of stages, each done when all the markers read
 * the face it asks for. Play animates a press and then lets pressed() work out the new position,
 * while finish() and solution() drive that same function without clicks, so the restored board,
 * the listed clicks and live play follow one set of rules.
 */
#include "levels/level003/face_wheel.h"

#include "puzzles/gestures.h"

namespace lumora {
namespace {

constexpr Filter GLOW{.kind = Filter::Kind::InnerGlow, .color = 0x0089fe, .blur = 40};

/// The first wheel whose marker reads another face than its stage asks for, or 0.
int firstWrong(const FaceWheel& rules, const FaceWheel::Position& position) {
    // The position must be unsolved, since done indexes stages here.
    for (int wheel = 1; wheel <= FaceWheel::WHEELS; ++wheel) {
        if (rules.reading(position, wheel) != rules.stages[position.done]) return wheel;
    }
    return 0;
}

/// Where the wheels stand once every stage is done, turning the first wrong wheel each time.
FaceWheel::Position finish(const FaceWheel& rules) {
    // Ends only if the start does not already meet the first stage and neighbouring stages ask for
    // different faces; otherwise firstWrong() gives 0, which is no wheel.
    FaceWheel::Position position;
    while (!rules.solved(position)) position = rules.pressed(position, firstWrong(rules, position));
    return position;
}

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const FaceWheel& rules)
        : board_(board), host_(host), rules_(rules) {
        if (host.solved()) {
            position_ = finish(rules_);
            for (int wheel = 1; wheel <= FaceWheel::WHEELS; ++wheel)
                board_.child("wheel", wheel).setRotation(90.f * position_.turns[wheel - 1]);
            board_["ball"].gotoAndStop(position_.done + 1);
            return;
        }
        for (int wheel = 1; wheel <= FaceWheel::WHEELS; ++wheel)
            board_.child("wheel", wheel).arm(Pointer::Click, [this, wheel] { turn(wheel); });
    }

private:
    void turn(int wheel) {
        host_.enablefalse();
        board_.setFilter(std::nullopt);
        mc_.setFilter(std::nullopt);
        mc_ = board_.child("wheel", wheel);
        mc_.setFilter(GLOW);
        mc_.tween({.rotation = mc_.pose().rotation + 90}, 800ms,
                  [this, wheel] { CheckFun(wheel); });
    }

    void CheckFun(int wheel) {
        // The position changes only now, after the tween, so input stays off until then.
        host_.enabletrue();
        const int doneBefore = position_.done;
        position_ = rules_.pressed(position_, wheel);
        // Drops full turns: a wheel that tweened from 270 to 360 goes back to 0.
        mc_.setRotation(90.f * position_.turns[wheel - 1]);
        if (position_.done > doneBefore) board_.setFilter(GLOW);
        board_["ball"].gotoAndStop(position_.done + 1);
        if (!rules_.solved(position_)) return;
        for (const Clip& child : board_.children()) child.disarm();
        host_.won(0ms);
    }

    Clip board_;
    PuzzleHost& host_;
    FaceWheel rules_;
    FaceWheel::Position position_;
    Clip mc_;  ///< the wheel last pressed
};

}  // namespace

// A clockwise quarter brings the previous face under the marker, so readings count down and 1
// wraps to 4. With the marker at side 1, no turns read 2, one reads 1 and three read (1 - 3 + 4) %
// 4 + 1 = 3; adding FACES keeps the remainder from going negative.
int FaceWheel::reading(const Position& position, int wheel) const {
    return (markerSides[wheel - 1] - position.turns[wheel - 1] + FACES) % FACES + 1;
}

FaceWheel::Position FaceWheel::pressed(Position position, int wheel) const {
    position.turns[wheel - 1] = (position.turns[wheel - 1] + 1) % FACES;
    // Checked against the stage in progress, so one press finishes at most one stage.
    if (firstWrong(*this, position) == 0) ++position.done;
    return position;
}

void FaceWheel::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

std::vector<Gesture> FaceWheel::solution() const {
    std::vector<Gesture> clicks;
    // The same turns as finish().
    for (Position position; !solved(position);) {
        const int wheel = firstWrong(*this, position);
        clicks.push_back(clickOn("wheel", wheel));
        position = pressed(position, wheel);
    }
    return clicks;
}

}  // namespace lumora
