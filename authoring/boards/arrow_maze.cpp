/*
 * Draws the arrow maze: grooves between joined cells, a coloured socket at each token's goal, a
 * clip per cell that can show any token, and a pad of four arrow buttons. The solved likeness has
 * the tokens in their goals instead of the cell clips.
 */
#include "levels/level054/arrow_maze.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/board_builder.h"
#include "authoring/boards/families.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr float CELL = 36;
constexpr Point PAD{578, 138};

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const ArrowMaze& rules) {
    const int count = static_cast<int>(rules.adj.size());
    std::vector<Point> cells = file.cells(count);
    // Turns columns and rows into stage coordinates: {1, 2} becomes {164, 217.2}.
    for (Point& cell : cells) cell = {120 + cell.x * 44, 102 + cell.y * 57.6f};

    std::string ways;
    std::string signs;
    for (int cell = 1; cell <= count; ++cell) {
        for (int arrow = 0; arrow < 4; ++arrow) {
            const int next = rules.adj[cell - 1][arrow];
            // Cells count from 1, so 0 is free to mean that this arrow leads nowhere.
            if (next == 0) continue;
            const Point from = cells[cell - 1];
            const Point to = cells[next - 1];
            ways += fmt::format("M{:g} {:g}L{:g} {:g}", from.x, from.y, to.x, to.y);
            // `(arrow + 2) % 4` is the opposite arrow, 3 for 1. Only a way that the opposite arrow
            // does not lead back along gets a sign.
            if (rules.adj[next - 1][(arrow + 2) % 4] != cell)
                signs += board_art::arrow((from + to) * 0.5f, bearing(from, to), 8);
        }
    }
    std::string ground = channel(ways, 30) + plate(PAD, 61, "woodDark");
    for (const Point cell : cells)
        ground += svg::circle(cell, 4, R"x(fill="url(#trim)" opacity=".6")x");
    for (int token = 0; token < std::ssize(rules.goal); ++token)
        ground += goalSocket(studio.theme, token, cells[rules.goal[token] - 1], CELL + 5);
    BoardBuilder board(studio, ground + signs);

    const std::vector<SymbolId> faces = tokenFaces(studio, std::ssize(rules.goal), CELL);
    // Token `k` is on frame `k + 1`; the frames after the last token show nothing.
    const SymbolId cellClip =
        studio.movie.add(flipBook(faces, ArrowMaze::EMPTY).shape(squareOutline(CELL + 6)));
    for (int cell = 1; cell <= count; ++cell)
        board.clip.add(cellClip, numbered("n", cell)).at(cells[cell - 1]);
    for (std::size_t token = 0; token < faces.size(); ++token)
        board.likeness.add(faces[token]).at(cells[rules.goal[token] - 1]);
    board.arrowPad("s", PAD);
    return board.finish();
}

}  // namespace lumora
