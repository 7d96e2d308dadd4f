#pragma once

#include <vector>

// What the families of tiles have in common, as plain values. Tiles are numbered from 1 and never
// leave their cells; a move passes their pictures on. Tile k's entry in a table is at index k - 1.

namespace lumora {

using Frames = std::vector<int>;        ///< the picture that each tile shows
using Cells = std::vector<int>;         ///< tile numbers
using Neighbours = std::vector<Cells>;  ///< the tiles that each tile is joined to

/// In a goal: the tile may show anything.
inline constexpr int ANY_FRAME = 0;
inline constexpr int OUT_OF_REACH = 1000;

/// How the cells are meant to stand, for a board that has no file to place them.
struct Shape {
    int columns = 0;   ///< a grid, numbered row by row; 0 for rings
    int rings = 1;     ///< equal rings side by side, numbered clockwise from the top
    bool hub = false;  ///< the last cell stands in the middle of the one ring
};

/// 1, 2, 3… and the same backwards.
Frames inOrder(int count);
Frames reversed(int count);
/// Each frame several times over: `runs({{5, 2}, {1, 3}})` is 5, 5, 1, 1, 1.
Frames runs(const std::vector<std::pair<int, int>>& framesAndLengths);

Neighbours gridNeighbours(int columns, int rows);
/// Joins the cells along each path; a ring names its first cell again at the end.
Neighbours joined(const std::vector<Cells>& paths);
/// A ring of the cells 1 to `ring`, and one more cell that is joined to the `spokes`.
Neighbours wheelNeighbours(int ring, const Cells& spokes = {});
bool contains(const Cells& cells, int cell);
/// How many steps each cell is from this one.
std::vector<int> distancesFrom(int cell, const Neighbours& neighbours);

/// Every tile of the cycle passes its picture to the next, and the last to the first.
Frames turned(Frames frames, const Cells& cycle);
bool meets(const Frames& frames, const Frames& goal);
/// The frames with just enough pictures exchanged to meet the goal, or set where no tile shows
/// the one asked for: how a solved board is shown.
Frames exchangedToMeet(Frames frames, const Frames& goal);

/// How far a position is from a goal, for solvers: the sum of the steps that the nearest fitting
/// picture is away from each cell.
class Misplacement {
public:
    explicit Misplacement(const Neighbours& neighbours);

    struct Source {
        int cell = 0;
        int steps = OUT_OF_REACH;
    };
    /// The tile nearest to `cell` that shows the frame and is not already where the goal wants it.
    Source nearest(int cell, const Frames& frames, const Frames& goal) const;
    int operator()(const Frames& frames, const Frames& goal) const;

private:
    std::vector<std::vector<Source>> byDistance_;
};

}  // namespace lumora
