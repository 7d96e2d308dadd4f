#pragma once

#include <optional>

#include "controller/puzzle_rules.h"
#include "levels/composer/recipe.h"
#include "platform/timeline/random.h"

namespace lumora {

/// The most moves that a composed board may take at best, so that a player can win it with a
/// finger and without a pencil. A move is one swap, one press of a turning button, one slide, one
/// token's step to the next cell, one quarter turn, one tap on a dial or one pair of cards turned.
inline constexpr int MOVES_LINE = 12;

/// A board of the family, the larger the higher the difficulty, from 0 to 3. It is scrambled by
/// legal moves from its goal, so it can always be won, and it never starts won; it takes no more
/// than `MOVES_LINE` moves to win.
std::shared_ptr<const PuzzleRules> scrambledBoard(Family family, int difficulty, Random& random);

/// The fewest moves that win a board of the families that composed levels use; nothing for
/// another family, for a board that takes more than the limit, or where the search gives up.
std::optional<int> fewestMoves(const PuzzleRules& rules, int limit = 1000);

}  // namespace lumora
