#pragma once

#include "controller/puzzle_rules.h"
#include "levels/composer/recipe.h"
#include "platform/timeline/random.h"

namespace lumora {

/// A board of the family, the larger the higher the difficulty, from 0 to 3. It is scrambled by
/// legal moves from its goal, so it can always be won, and it never starts won.
std::shared_ptr<const PuzzleRules> scrambledBoard(Family family, int difficulty, Random& random);

}  // namespace lumora
