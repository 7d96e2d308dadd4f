/*
 * Plays and solves a maze in which three tokens step from cell to cell. Pressing a cell picks its
 * token, an arrow sends that token through moved(), and the board is redrawn from the positions
 * until they equal the goal. The solver steps with the same moved(), so its route obeys the rules
 * the player meets.
 */
#include "levels/level054/arrow_maze.h"

#include <utility>

#include "puzzles/gestures.h"
#include "puzzles/search.h"
#include "puzzles/tiles.h"

namespace lumora {
namespace {

constexpr Filter GLOW{.kind = Filter::Kind::InnerGlow, .color = 0x0ff3ff, .blur = 6};

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const ArrowMaze& rules)
        : board_(board),
          host_(host),
          rules_(rules),
          position_(host.solved() ? rules.goal : rules.start) {
        for (int cell = 1; cell <= std::ssize(rules_.adj); ++cell)
            board_.child("n", cell).arm(Pointer::Press, [this, cell] { pick(cell); });
        for (int arrow = 1; arrow <= 4; ++arrow)
            board_.child("s", arrow).arm(Pointer::Click, [this, arrow] { allclickFun(arrow); });
        show();
    }

private:
    void pick(int cell) {
        if (frameOf(cell) == ArrowMaze::EMPTY) return;
        picked_ = frameOf(cell);
        show();
    }

    void allclickFun(int arrow) {
        if (picked_ == 0) return;
        position_ = rules_.moved(position_, picked_, arrow);
        show();
        if (position_ != rules_.goal) return;
        // Disarmed before the win is reported, so no later click can move a token off the goal.
        for (const Clip& child : board_.children()) child.disarm();
        host_.won(0ms);
    }

    // A cell that holds no token makes find return the end, index 3, which gives 4, the EMPTY
    // frame. With positions {7, 2, 9}, cell 2 gives 2 and cell 5 gives 4.
    int frameOf(int cell) const {
        return static_cast<int>(std::ranges::find(position_, cell) - position_.begin()) + 1;
    }

    void show() const {
        for (int cell = 1; cell <= std::ssize(rules_.adj); ++cell) {
            const Clip clip = board_.child("n", cell);
            clip.gotoAndStop(frameOf(cell));
            clip.setFilter(frameOf(cell) == picked_ ? std::optional(GLOW) : std::nullopt);
        }
    }

    Clip board_;
    PuzzleHost& host_;
    ArrowMaze rules_;
    ArrowMaze::Position position_;
    // Starts at 0, which frameOf never returns, so nothing glows and the arrows do nothing until a
    // token is picked.
    int picked_ = 0;  ///< a token
};

}  // namespace

ArrowMaze::Position ArrowMaze::moved(Position position, int token, int arrow) const {
    const int target = adj[position[token - 1] - 1][arrow - 1];
    // No two tokens may share a cell, as frameOf would find only the first of them.
    if (target != 0 && std::ranges::count(position, target) == 0) position[token - 1] = target;
    return position;
}

void ArrowMaze::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

std::vector<Gesture> ArrowMaze::solution() const {
    // The links are reversed because distances are measured outward from each goal cell, while a
    // passage may lead one way only.
    Neighbours comingFrom(adj.size());
    for (int cell = 1; cell <= std::ssize(adj); ++cell) {
        for (const int next : adj[cell - 1]) {
            if (next != 0) comingFrom[next - 1].push_back(cell);
        }
    }
    std::vector<std::vector<int>> stepsLeft;
    for (const int cell : goal) stepsLeft.push_back(distancesFrom(cell, comingFrom));

    const auto expand = [&](const Position& position, auto reach) {
        for (int token = 1; token <= std::ssize(position); ++token) {
            for (int arrow = 1; arrow <= 4; ++arrow)
                reach({token, arrow}, moved(position, token, arrow));
        }
    };
    // Adds up each token's steps to its goal as if the others were absent. One move shortens one
    // token's way by at most one step, so the sum never exceeds the moves left.
    const auto estimate = [&](const Position& position) {
        int sum = 0;
        for (std::size_t token = 0; token < position.size(); ++token)
            sum += stepsLeft[token][position[token] - 1];
        return sum;
    };

    std::vector<Gesture> clicks;
    Position position = start;
    int picked = 0;
    for (const auto& [token, arrow] : search<std::pair<int, int>>(start, expand, estimate)) {
        // A cell is clicked only when the token changes: moves by tokens 1, 1, 2 take five clicks.
        // The position is replayed alongside, since the click must hit the cell where the token
        // stands by then.
        if (std::exchange(picked, token) != token)
            clicks.push_back(clickOn("n", position[token - 1]));
        clicks.push_back(clickOn("s", arrow));
        position = moved(position, token, arrow);
    }
    return clicks;
}

}  // namespace lumora
