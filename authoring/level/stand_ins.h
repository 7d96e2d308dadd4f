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

/// The outline of one of the strips that the sheet is torn into.
std::string tornOutline(int piece, int pieces);

}  // namespace lumora
