/*
 * Reads a drawn maze into linked cells, works out where pieces settle after each quarter turn, and
 * plays that on the board. Play and the solution search both go through turned(), so a found
 * solution replays exactly. A press first animates the rotation; the position changes, is drawn
 * and is checked for a win when the tween ends.
 */
#include "levels/level067/tilt_maze.h"

#include <cmath>

#include "puzzles/gestures.h"
#include "puzzles/search.h"

namespace lumora {
namespace {

// Each pass moves a piece one cell at most. A maze seven cells across needs six steps, plus waits
// behind other pieces; a bigger plan may need more passes.
constexpr int PASSES = 9;

/// Where the turns of the solution leave the board and its pieces.
TiltMaze::Position finish(const TiltMaze& rules) {
    TiltMaze::Position position{rules.start};
    for (const Gesture& click : rules.solution())
        position = rules.turned(position, click.path == "l1" ? 1 : 2);
    return position;
}

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const TiltMaze& rules)
        : board_(board),
          rotmc_(board["Rotmc"]),
          host_(host),
          rules_(rules),
          position_(host.solved() ? finish(rules) : TiltMaze::Position{rules.start}) {
        // Three quarters, 270 degrees, become -90.
        if (host.solved())
            rotmc_.setRotation(
                std::remainder(90.f * static_cast<float>(position_.quarters), 360.f));
        for (const int button : {1, 2})
            board_.child("l", button).arm(Pointer::Press, [this, button] { z61rotfun(button); });
        show();
    }

private:
    void z61rotfun(int button) {
        host_.enablefalse();
        // The target stays unwrapped during the tween, so 180 goes on to 270 by a quarter turn;
        // the callback then wraps it.
        const float angle = rotmc_.pose().rotation + (button == 1 ? 90 : -90);
        rotmc_.tween({.rotation = angle}, 500ms, [this, button, angle] {
            rotmc_.setRotation(std::remainder(angle, 360.f));
            z61tween(button);
        });
    }

    void z61tween(int button) {
        host_.enabletrue();
        position_ = rules_.turned(position_, button);
        show();
        // Each piece must be on its own goal, but the board may face any way.
        if (position_.pieces != rules_.goal) return;
        for (const Clip& child : board_.children()) child.disarm();
        host_.won(300ms);
    }

    void show() const {
        for (const Clip& cell : rotmc_.children()) cell.gotoAndStop(TiltMaze::EMPTY);
        int piece = 0;
        for (const int cell : position_.pieces) rotmc_.child("i", cell).gotoAndStop(++piece);
    }

    Clip board_;
    Clip rotmc_;
    PuzzleHost& host_;
    TiltMaze rules_;
    TiltMaze::Position position_;
};

}  // namespace

std::vector<TiltMaze::Cell> TiltMaze::cells() const {
    std::vector<Cell> cells;
    std::vector<int> lastInColumn(plan.front().size());
    for (std::size_t y = 0; y < plan.size(); y += 2) {
        for (std::size_t x = 0; x < plan[y].size(); x += 2) {
            if (plan[y][x] != 'o') continue;
            cells.push_back({.place = {x / 2.f, y / 2.f}});
            const int cell = static_cast<int>(cells.size());
            // Writes both directions of a way at once; the opposite side is two further round.
            const auto join = [&](int side, int other) {
                cells[cell - 1].neighbours[side] = other;
                cells[other - 1].neighbours[(side + 2) % 4] = cell;
            };
            if (y > 0 && plan[y - 1][x] == '|') join(0, lastInColumn[x]);
            if (x > 0 && plan[y][x - 1] == '-') join(3, cell - 1);
            lastInColumn[x] = cell;
        }
    }
    return cells;
}

TiltMaze::Position TiltMaze::turned(Position position, int button) const {
    const std::vector<Cell> maze = cells();
    position.quarters = (position.quarters + (button == 1 ? 1 : 3)) % 4;
    // The side of the plan that now faces the ground: 2, the bottom, at rest, and 1, the right,
    // after one clockwise quarter. From the start {34, 31, 7} that turn slides only the third
    // piece, through 8 and 9 to 10.
    const int down = (6 - position.quarters) % 4;
    Pieces& pieces = position.pieces;
    for (int pass = 0; pass < PASSES; ++pass) {
        // The others follow the first piece only from the next pass on.
        const int vacated = pieces.front();
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            const int below = maze[pieces[piece] - 1].neighbours[down];
            // A piece on its own goal never moves again, and blocks the others from then on.
            if (pieces[piece] == goal[piece] || below == 0 || below == vacated) continue;
            if (std::ranges::count(pieces, below) == 0) pieces[piece] = below;
        }
    }
    return position;
}

void TiltMaze::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

std::vector<Gesture> TiltMaze::solution() const {
    const auto expand = [&](const Position& position, auto reach) {
        for (const int button : {1, 2}) reach(clickOn("l", button), turned(position, button));
    };
    // Quarters are part of the searched state, since the same cells lead elsewhere when the board
    // faces another way.
    return search<Gesture>(Position{start}, expand, [&](const Position& position) {
        return position.pieces == goal ? 0 : 1;
    });
}

}  // namespace lumora
