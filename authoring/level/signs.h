#pragma once

#include <string>

#include "platform/timeline/geometry.h"

// Signs for wheels, keys and clues. Each is markup that fills the middle of a box. None needs a
// font, so they look the same everywhere.

namespace lumora {

inline constexpr int SHAPE_COUNT = 12;

std::string numeral(int number, const Rect& box, std::string_view colour);
/// What shape 1 to `SHAPE_COUNT` is, as "star".
std::string_view shapeName(int shape);
/// Shape 1 to `SHAPE_COUNT`, each in a colour of its own.
std::string colouredShape(int shape, const Rect& box, std::string_view ink);
/// Clockwise from straight up.
std::string arrow(int degrees, const Rect& box, std::string_view colour);
std::string clockFace(int hour, const Rect& box, std::string_view ink);
/// A column of `steps` blocks, of which the lowest `level` are filled.
std::string gauge(int level, int steps, const Rect& box, std::string_view colour,
                  std::string_view ink);

}  // namespace lumora
