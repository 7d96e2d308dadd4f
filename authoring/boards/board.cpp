/*
 * Finds which family of rules a puzzle has and passes the puzzle to that family's `draw`. The
 * level's board file is opened once, here, and goes along with the rules, so that a family can
 * take positions and options from it. Nothing is kept between calls; what is drawn goes into the
 * studio's movie, and the caller gets the symbols' ids.
 */
#include "authoring/boards/board.h"

#include <fmt/core.h>

#include "authoring/boards/families.h"
#include "levels/level003/face_wheel.h"
#include "levels/level013/stack_puzzle.h"
#include "levels/level020/gear_chain.h"
#include "levels/level028/jigsaw.h"
#include "levels/level034/eject_ring.h"
#include "levels/level054/arrow_maze.h"
#include "levels/level057/peg_solitaire.h"
#include "levels/level063/discs_and_tubes.h"
#include "levels/level067/tilt_maze.h"
#include "levels/level088/row_shift.h"
#include "levels/level093/marker_path.h"
#include "puzzles/blank_slide.h"
#include "puzzles/empty_puzzle.h"
#include "puzzles/group_rotation.h"
#include "puzzles/memory_pairs.h"
#include "puzzles/pointer_dial.h"
#include "puzzles/sliding_block.h"
#include "puzzles/tile_swap.h"
#include "puzzles/tile_turning.h"
#include "puzzles/token_move.h"

namespace lumora {

Board drawBoard(const Studio& studio, int level, const MiniPuzzle& puzzle) {
    // Read before the family is known, so a file with broken TOML stops the drawing of any puzzle.
    // A missing file is no error: it acts as an empty one, and the family uses its defaults.
    const BoardFile file(studio.art, level, puzzle.number);
    // `tablesOf` gives a null pointer unless the puzzle has this type of rules, and the type of
    // `rules` then selects the overload of `draw`. A new family needs a line here, with its rules
    // and its overload declared above.
    if (const auto* rules = tablesOf<ArrowMaze>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<BlankSlide>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<DialExchange>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<DialSequence>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<DiscsAndTubes>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<EjectRing>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<EmptyPuzzle>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<FaceWheel>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<GearChain>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<GroupRotation>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<Jigsaw>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<MarkerPath>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<MemoryPairs>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<PegSolitaire>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<RowShift>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<SlidingBlock>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<StackPuzzle>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<TileStepping>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<TileSwap>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<TileTurning>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<TiltMaze>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<TokenMove>(puzzle)) return draw(studio, file, *rules);
    // Reached when no line above matched. Puzzle 2 of level 12 would give "level 12: puzzle 2 has
    // no board".
    throw AuthoringError(fmt::format("level {}: puzzle {} has no board", level, puzzle.number));
}

}  // namespace lumora
