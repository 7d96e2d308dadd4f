/*
 * Plays a jigsaw by dragging. Play pairs each piece with the place of the same number, tests every
 * drop against it, and reports the win once no piece is loose; solution lists the same pairings as
 * drags.
 */
#include "levels/level028/jigsaw.h"

#include "puzzles/gestures.h"

namespace lumora {
namespace {

constexpr float FAINT = 0.1f;

// Changes a copy of the current pose, so position and the rest stay as they were.
void setOpacity(const Clip& clip, float alpha) {
    Pose pose = clip.pose();
    pose.alpha = alpha;
    clip.setPose(pose);
}

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, int pieces) : host_(host), loose_(pieces) {
        for (int number = 1; number <= pieces; ++number) {
            const Clip piece = board.child("i", number);
            const Clip place = board.child("h", number);
            // A solved picture is whole, with every piece in its place.
            if (host.solved()) {
                piece.hide();
                continue;
            }
            setOpacity(place, FAINT);
            piece.arm(Pointer::Press, [piece] {
                piece.raise();
                piece.startDrag();
            });
            // Home is read here, before any drag, so a missed drop can return the piece. The
            // handler holds this, so Play must outlive it.
            piece.on(Pointer::LetGo, [this, piece, place, home = piece.position()] {
                z61upfun(piece, place, home);
            });
        }
    }

private:
    void z61upfun(const Clip& piece, const Clip& place, Point home) {
        piece.stopDrag();
        if (!piece["hit"].hitTestObject(place["hit"])) return piece.setPosition(home);
        piece.hide();
        setOpacity(place, 1);
        // Only a fitting drop gets here: with 5 by 3 pieces the count starts at 15 and the
        // fifteenth fit wins.
        if (--loose_ == 0) host_.won(100ms);
    }

    PuzzleHost& host_;
    int loose_;
};

}  // namespace

void Jigsaw::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, pieceCount());
}

std::vector<Gesture> Jigsaw::solution() const {
    std::vector<Gesture> drags;
    for (int piece = 1; piece <= pieceCount(); ++piece)
        drags.push_back(dragOnto("i", piece, "h", piece));
    return drags;
}

}  // namespace lumora
