#pragma once

#include "platform/raster/image.h"
#include "platform/timeline/movie.h"

namespace lumora {

/// The box around all that a text paints: outlines and tall scripts reach out of its own.
Rect inkBounds(const Text& text);

/// The size that the text is drawn at: its own, or less where it must shrink to fit its box.
float fittedSize(const Text& text);

/// The outline of a text's letters as SVG path data, in the text's own units, laid out as
/// `rasteriseText` lays it out. Its outline stroke is left to the caller.
std::string textOutline(const Text& text);

/// A window on a text in any script, stretched to `size`. Lines break the same at every size.
Image rasteriseText(const Text& text, const Rect& window, PixelSize size);

}  // namespace lumora
