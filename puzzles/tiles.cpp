/*
 * Handles boards as plain lists of numbers: it builds neighbour tables, measures distances over
 * them, moves pictures about and compares the result with a goal. Grids and wheels are both
 * described as paths and handed to `joined`, which makes the links two-way. `Misplacement` sorts
 * the distances once, when it is built, so that a solver can rate many positions without searching
 * the board again.
 */
#include "puzzles/tiles.h"

#include <algorithm>
#include <numeric>

namespace lumora {

Frames inOrder(int count) {
    Frames frames(count);
    std::iota(frames.begin(), frames.end(), 1);
    return frames;
}

Frames reversed(int count) {
    Frames frames = inOrder(count);
    std::ranges::reverse(frames);
    return frames;
}

Frames runs(const std::vector<std::pair<int, int>>& framesAndLengths) {
    Frames frames;
    for (const auto& [frame, length] : framesAndLengths) frames.insert(frames.end(), length, frame);
    return frames;
}

Neighbours gridNeighbours(int columns, int rows) {
    // The first `columns` lists gather the columns and the rest the rows. In a grid of 3 by 2,
    // cell 5 has index 4 and goes into list 1 and list 4, that is 2, 5 and 4, 5, 6.
    std::vector<Cells> lines(columns + rows);
    for (int index = 0; index < columns * rows; ++index) {
        lines[index % columns].push_back(index + 1);
        lines[columns + index / columns].push_back(index + 1);
    }
    return joined(lines);
}

Neighbours joined(const std::vector<Cells>& paths) {
    Neighbours neighbours;
    for (const Cells& path : paths) {
        // The table grows to the highest cell named so far, so a path must not be empty. A cell
        // that no path names has no links.
        neighbours.resize(std::max<std::size_t>(neighbours.size(), std::ranges::max(path)));
        for (std::size_t at = 1; at < path.size(); ++at) {
            const int from = path[at - 1];
            const int to = path[at];
            // Links are made in pairs, so one direction tells for both, and paths may overlap
            // without doubling a neighbour.
            if (contains(neighbours[from - 1], to)) continue;
            neighbours[from - 1].push_back(to);
            neighbours[to - 1].push_back(from);
        }
    }
    return neighbours;
}

Neighbours wheelNeighbours(int ring, const Cells& spokes) {
    std::vector<Cells> paths{inOrder(ring), {ring, 1}};
    for (const int spoke : spokes) paths.push_back({spoke, ring + 1});
    return joined(paths);
}

bool contains(const Cells& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

std::vector<int> distancesFrom(int cell, const Neighbours& neighbours) {
    std::vector<int> steps(neighbours.size(), OUT_OF_REACH);
    steps[cell - 1] = 0;
    Cells reached{cell};
    // The list is also the queue and grows during the loop, hence the index. Cells are reached in
    // order of distance, so the first count given to a cell is its shortest.
    for (std::size_t at = 0; at < reached.size(); ++at) {
        const int from = reached[at];
        for (const int next : neighbours[from - 1]) {
            if (steps[next - 1] != OUT_OF_REACH) continue;
            steps[next - 1] = steps[from - 1] + 1;
            reached.push_back(next);
        }
    }
    return steps;
}

Frames turned(Frames frames, const Cells& cycle) {
    // The last picture is carried to the first cell, and each swap picks up the next. Frames 7, 8,
    // 9 with the cycle 1, 2, 3 become 9, 7, 8. The cycle must not be empty.
    int carried = frames[cycle.back() - 1];
    for (const int cell : cycle) std::swap(carried, frames[cell - 1]);
    return frames;
}

bool meets(const Frames& frames, const Frames& goal) {
    return std::ranges::equal(
        frames, goal, [](int frame, int wanted) { return wanted == ANY_FRAME || frame == wanted; });
}

Frames exchangedToMeet(Frames frames, const Frames& goal) {
    const auto count = std::ssize(goal);
    for (int cell = 0; cell < count; ++cell) {
        const int wanted = goal[cell];
        if (wanted == ANY_FRAME || frames[cell] == wanted) continue;
        // From a tile that the goal lets go, or one that is still out of place itself.
        int source = 0;
        while (source < count && (source == cell || frames[source] != wanted ||
                                  (goal[source] != ANY_FRAME && frames[source] == goal[source])))
            ++source;
        // Neither kind of source is a cell that already meets a definite goal, so a swap does not
        // undo earlier ones.
        if (source < count)
            std::swap(frames[cell], frames[source]);
        else
            frames[cell] = wanted;
    }
    return frames;
}

Misplacement::Misplacement(const Neighbours& neighbours) {
    for (int cell = 1; cell <= std::ssize(neighbours); ++cell) {
        std::vector<Source>& sources = byDistance_.emplace_back();
        int other = 0;
        for (const int steps : distancesFrom(cell, neighbours)) sources.push_back({++other, steps});
        // The nearest source comes first, starting with the cell itself at 0 steps. Equal
        // distances stay in order of cell number.
        std::ranges::stable_sort(sources, {}, &Source::steps);
    }
}

Misplacement::Source Misplacement::nearest(int cell, const Frames& frames,
                                           const Frames& goal) const {
    const int wanted = goal[cell - 1];
    for (const Source& source : byDistance_[cell - 1]) {
        if (frames[source.cell - 1] == wanted && goal[source.cell - 1] != wanted) return source;
    }
    // With no source the default stands, so one missing picture adds `OUT_OF_REACH` to the sum.
    return {};
}

int Misplacement::operator()(const Frames& frames, const Frames& goal) const {
    int sum = 0;
    // Each cell is measured by itself. Two joined tiles that show each other's pictures add up to
    // 2, though one exchange settles both.
    for (int cell = 1, count = std::ssize(goal); cell <= count; ++cell) {
        const int wanted = goal[cell - 1];
        if (wanted != ANY_FRAME && wanted != frames[cell - 1])
            sum += nearest(cell, frames, goal).steps;
    }
    return sum;
}

}  // namespace lumora
