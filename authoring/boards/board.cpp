#include "authoring/boards/board.h"

#include <fmt/core.h>

#include "authoring/boards/families.h"
#include "levels/level020/gear_chain.h"
#include "levels/level093/marker_path.h"
#include "puzzles/blank_slide.h"
#include "puzzles/group_rotation.h"
#include "puzzles/tile_swap.h"

namespace lumora {

Board drawBoard(const Studio& studio, int level, const MiniPuzzle& puzzle) {
    const BoardFile file(studio.art, level, puzzle.number);
    if (const auto* rules = tablesOf<BlankSlide>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<GearChain>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<GroupRotation>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<MarkerPath>(puzzle)) return draw(studio, file, *rules);
    if (const auto* rules = tablesOf<TileSwap>(puzzle)) return draw(studio, file, *rules);
    throw AuthoringError(fmt::format("level {}: puzzle {} has no board", level, puzzle.number));
}

}  // namespace lumora
