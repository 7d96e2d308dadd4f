/*
 * Runs a sliding-tile board with a marker on it and works out how to win it. destination() and
 * after() are pure rules on a State of frames and marker cell; moves() searches with them, and
 * both solution() and an already solved board reuse its list. Play asks destination() about live
 * button clicks but leaves slides to BlankSlide, so its callback and after() must agree on where a
 * tile carries the marker.
 */
#include "levels/level093/marker_path.h"

#include <array>

#include "puzzles/gestures.h"
#include "puzzles/search.h"

namespace lumora {
namespace {

constexpr int SIDES = 4;

class Play {
public:
    Play(const Clip& board, PuzzleHost& host, const MarkerPath& rules)
        : rules_(rules), tiles_(board, host, rules.slide.frmArr2) {
        if (host.solved()) {
            // The marker stands on the last cell, as the way there left the tiles.
            MarkerPath::State state{rules.slide.frmArr2};
            for (const MarkerPath::Move move : rules.moves()) state = rules.after(state, move);
            tiles_.set(state.frames);
            marker_ = state.marker;
            markerOn(marker_).show();
            return;
        }
        markerOn(marker_).show();
        rules.slide.arm(tiles_, [this](int from, int to) {
            if (marker_ == from) moveMarker(to);
        });
        tiles_.armButtons(SIDES, [this](int side) { funmovmc(side); });
    }

private:
    Clip markerOn(int cell) const { return tiles_.tile(cell)["mc"]; }

    void funmovmc(int side) {
        const int target = rules_.destination({tiles_.frames(), marker_}, side);
        if (target == 0) return;
        tiles_.host().enablefalse();
        tiles_.raise(marker_);
        const Point way = tiles_.tile(target).position() - tiles_.tile(marker_).position();
        const Milliseconds time = side == MarkerPath::Left ? 500ms : 200ms;
        // The marker is a child clip of its tile, so it travels by the difference between the two
        // tile positions. It goes back to the tile's origin before moveMarker() changes marker_,
        // or this tile would show it displaced next time.
        markerOn(marker_).tween({.position = way}, time, [this, target] {
            markerOn(marker_).setPosition({});
            moveMarker(target);
            tiles_.host().enabletrue();
            if (rules_.arrived({tiles_.frames(), marker_})) tiles_.win(0ms);
        });
    }

    void moveMarker(int cell) {
        markerOn(marker_).hide();
        marker_ = cell;
        markerOn(marker_).show();
    }

    const MarkerPath& rules_;
    TileBoard tiles_;
    int marker_ = MarkerPath::State().marker;
};

}  // namespace

std::size_t MarkerPath::State::hash() const {
    return StateHash()(frames) + marker;
}

int MarkerPath::destination(const State& state, int side) const {
    const auto opens = [&](int cell, int towards) {
        return contains(connectors[state.frames[cell - 1] - 1], towards);
    };
    const int columns = slide.shape.columns;
    const int cell = state.marker + std::array{-columns, 1, columns, -1}[side - 1];
    // Turns the side by two: Up, 1, gives 2 % 4 + 1 = 3, Down; Left, 4, gives 5 % 4 + 1 = 2,
    // Right.
    const int opposite = (side + 1) % SIDES + 1;
    // The neighbour test must come first: it keeps the cell in range for opens() and stops
    // wrapping, as Right from cell 6 of six columns gives 7, the next row.
    const bool meet = contains(slide.cArr2[state.marker - 1], cell) && opens(state.marker, side) &&
                      opens(cell, opposite);
    return meet ? cell : 0;
}

MarkerPath::State MarkerPath::after(const State& state, Move move) const {
    if (move.button) return {state.frames, destination(state, move.number)};
    // A marker on the sliding tile ends in the cell that was blank before the slide, hence the old
    // frames.
    return {slide.slid(state.frames, move.number),
            state.marker == move.number ? slide.blankCell(state.frames) : state.marker};
}

std::vector<MarkerPath::Move> MarkerPath::moves() const {
    const auto expand = [&](const State& state, auto reach) {
        const auto make = [&](Move move) { reach(move, after(state, move)); };
        for (const int tile : slide.movable(state.frames)) make({tile});
        for (int side = 1; side <= SIDES; ++side) {
            if (destination(state, side) != 0) make({side, true});
        }
    };
    // Distances count from the last cell, so the value is 0 just where arrived() holds.
    const std::vector<int> steps = distancesFrom(std::ssize(slide.frmArr2), slide.cArr2);
    return search<Move>(State{slide.frmArr2}, expand,
                        [&](const State& state) { return steps[state.marker - 1]; });
}

void MarkerPath::strt(const Clip& board, PuzzleHost& host) const {
    playOn<Play>(board, host, *this);
}

std::vector<Gesture> MarkerPath::solution() const {
    std::vector<Gesture> clicks;
    for (const Move move : moves()) clicks.push_back(clickOn(move.button ? "n" : "i", move.number));
    return clicks;
}

}  // namespace lumora
