#pragma once

#include <string>

#include "platform/timeline/movie.h"

namespace lumora {

/// Markup of a one-colour sign in a square box. The name is an icon's ("game/house") or one of
/// "close", "left", "right", "up", "down", "play", "pause", "plus", "check", "skip", "reset",
/// "mail", "share", "star", "grid" and "info".
std::string glyph(std::string_view name, const Rect& box, Rgb color);

/// Markup of a gold coin.
std::string coin(Point centre, float radius);

}  // namespace lumora
