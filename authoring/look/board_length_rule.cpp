/*
 * Goes through the puzzles of a level that has a recipe and reports each board whose fewest moves
 * to a win exceed MOVES_LINE, or for which no count was found.
 */
#include <fmt/core.h>

#include "authoring/look/look_rules.h"
#include "levels/composer/recipe.h"
#include "levels/composer/scrambles.h"

namespace lumora {

Breaches checkBoardLengths(const BuiltLevel& level) {
    // A level written by hand keeps the boards it was planned with, long or short.
    if (!recipeOf(level.sheet.number)) return {};
    Breaches found;
    for (const MiniPuzzle& puzzle : level.sheet.puzzles) {
        const std::optional<int> moves = fewestMoves(*puzzle.rules);
        // A count equal to MOVES_LINE still passes; an empty one falls through to be reported, so
        // `what` below tests `moves` again before reading it.
        if (moves && *moves <= MOVES_LINE) continue;
        found.push_back(
            {.label = zoomLabel(puzzle.number),
             .clip = "puzz" + std::to_string(puzzle.number),
             .what = moves ? fmt::format("the board takes {} moves at best, over the line of {}",
                                         *moves, MOVES_LINE)
                           : "no way to win the board was found to count its moves"});
    }
    return found;
}

}  // namespace lumora
