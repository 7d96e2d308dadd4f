#pragma once

#include "authoring/level/production.h"

namespace lumora {

/// The sheet that the pieces of a clue make up, in the coordinates of the board they lie on.
inline constexpr Rect TORN_SHEET{0, 0, 300, 190};

/// The prop of a view, always with a face and a cavity. A view whose prop is "none" gets a
/// stand-in: a board for the pieces of a clue, the item itself held close, or bare ground.
Prop propOf(const Production& production, const View& view);

/// Whether a view's clue pieces each come from a sheet of paper of the inventory, so that the
/// strips are those sheets themselves.
bool sheetsJoined(const Production& production, const View& view);

/// Whether each piece of the view's torn clue is an item found, which then shows its strip.
bool piecesCarryStrips(const View& view);
/// Where a piece that is not paper wears its own picture on its strip, at the strip's foot.
Rect stripTag(int piece, int pieces);

/// The outline of one of the strips that the sheet is torn into.
std::string tornOutline(int piece, int pieces);
/// The box of that strip, torn edges and any seal included.
Rect stripBox(int piece, int pieces, bool sealed);
/// The strip itself, paper and writing: its share of `writing`, which fills the sheet. `seal` is
/// the seal of a dyed sheet, which rides the strip's corner, or nothing.
std::string tornStrip(int piece, int pieces, const std::string& writing, const std::string& seal);
/// Where a dyed sheet's seal sits on its strip, and how large it is.
Point sealCorner(int piece, int pieces);
inline constexpr float STRIP_SEAL_SCALE = 0.55f;

}  // namespace lumora
