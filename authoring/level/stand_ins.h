#pragma once

#include "authoring/level/production.h"
#include "authoring/level/tearing.h"

namespace lumora {

/// The prop of a view, always with a face and a cavity. A view whose prop is "none" gets a
/// stand-in: a board for the pieces of a clue, the item itself held close, or bare ground.
Prop propOf(const Production& production, const View& view);

/// Whether a view's clue pieces each come from a sheet of paper of the inventory, so that the
/// strips are those sheets themselves.
bool sheetsJoined(const Production& production, const View& view);

/// Whether each piece of the view's torn clue is an item found, which then shows its strip.
bool piecesCarryStrips(const View& view);
/// Where a piece that is not paper wears its own picture on its strip, at the strip's foot.
Rect stripTag(int piece, const Tearing& tearing);

/// The outline of one of the pieces that the sheet is torn into.
std::string tornOutline(int piece, const Tearing& tearing);
/// The box of that piece, torn edges and any seal included.
Rect stripBox(int piece, const Tearing& tearing, bool sealed);
/// The piece itself, paper and writing: its share of `writing`, which fills the sheet. `seal` is
/// the seal of a dyed sheet, which rides the piece's corner, or nothing.
std::string tornStrip(int piece, const Tearing& tearing, const std::string& writing,
                      const std::string& seal);
/// Where a dyed sheet's seal sits on its piece, and how large it is.
Point sealCorner(int piece, const Tearing& tearing);
inline constexpr float STRIP_SEAL_SCALE = 0.55f;

}  // namespace lumora
