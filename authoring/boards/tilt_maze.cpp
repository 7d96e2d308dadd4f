/*
 * Draws a round maze on a hub with a button at either side. The plate, channels, goal sockets and
 * cells share one clip about the origin, so that turning this clip carries them together. The
 * likeness has no such clip, so the hub is added to each place there.
 */
#include "levels/level067/tilt_maze.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/board_builder.h"
#include "authoring/boards/families.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr Point HUB{366, 246};
constexpr float RADIUS = 177;
constexpr float PITCH = 42;
constexpr float BALL = 32;

}  // namespace

Board draw(const Studio& studio, const BoardFile&, const TiltMaze& rules) {
    const std::vector<TiltMaze::Cell> cells = rules.cells();
    // A quarter of the plan's span: a row of 9 characters gives 8 * 0.25 = 2, the middle of places
    // that run from 0 to 4.
    const Point middle = Point{rules.plan.front().size() - 1.f, rules.plan.size() - 1.f} * 0.25f;
    const auto placeOf = [&](int cell) { return (cells[cell - 1].place - middle) * PITCH; };

    std::string ways;
    for (int cell = 1; cell <= std::ssize(cells); ++cell) {
        for (const int next : cells[cell - 1].neighbours) {
            // Each way is drawn once, from its lower cell, which relies on both cells listing each
            // other.
            if (next < cell) continue;
            ways += fmt::format("M{:g} {:g}L{:g} {:g}", placeOf(cell).x, placeOf(cell).y,
                                placeOf(next).x, placeOf(next).y);
        }
    }
    std::string markup = plate({}, RADIUS, "wood") + channel(ways, 29);
    for (int piece = 0; piece < std::ssize(rules.goal); ++piece)
        markup += goalSocket(studio.theme, piece, placeOf(rules.goal[piece]), BALL + 2);
    const SymbolId maze = faceOf(studio, markup, 2 * RADIUS + 4);

    const std::vector<SymbolId> faces = tokenFaces(studio, std::ssize(rules.goal), BALL);
    const SymbolId cellClip = studio.movie.add(flipBook(faces, TiltMaze::EMPTY));
    SymbolBuilder rotmc;
    rotmc.add(maze);
    for (int cell = 1; cell <= std::ssize(cells); ++cell)
        rotmc.add(cellClip, numbered("i", cell)).at(placeOf(cell));

    // The knobs, 70 wide, stand clear of the plate: 226 - 35 - 177 leaves 14 units.
    const Point reach{226, 0};
    BoardBuilder board(studio, board_art::link(HUB - reach, HUB + reach, 12));
    board.clip.add(studio.movie.add(rotmc), "Rotmc").at(HUB).inert();
    board.likeness.add(maze).at(HUB);
    for (std::size_t piece = 0; piece < faces.size(); ++piece)
        board.likeness.add(faces[piece]).at(HUB + placeOf(rules.goal[piece]));
    board.add(roundButton(studio, turnKnob(studio.theme, true, 70), 70), "l1", poseOf(HUB + reach));
    board.add(roundButton(studio, turnKnob(studio.theme, false, 70), 70), "l2",
              poseOf(HUB - reach));
    return board.finish();
}

}  // namespace lumora
