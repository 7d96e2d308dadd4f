#pragma once

#include "authoring/kit/theme.h"
#include "controller/puzzle_rules.h"

namespace lumora {

/// The part of the stage that a mini-puzzle's board may cover.
inline constexpr Rect BOARD_AREA{76, 54, 580, 384};

/// A mini-puzzle, drawn. Both symbols are laid out in stage coordinates.
struct Board {
    SymbolId clip{};    ///< becomes `puzz<n>`
    SymbolId solved{};  ///< the solved board, for the hint and for a clue view; it takes no input
};

/// Draws a puzzle of any family, as `levels/levelNNN/board<n>.toml` says or else as the family sees
/// fit.
Board drawBoard(const Studio& studio, int level, const MiniPuzzle& puzzle);

}  // namespace lumora
