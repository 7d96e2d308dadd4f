#pragma once

#include "puzzles/token_move.h"

namespace lumora {

struct TokenStep {
    int from = 0;
    int to = 0;
};

/// Moves that win a token puzzle of up to 63 cells, though not the fewest; throws `Unsolvable`.
std::vector<TokenStep> routeTokens(const TokenMove& rules);

}  // namespace lumora
