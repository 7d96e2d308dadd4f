#pragma once

#include "platform/raster/image.h"
#include "platform/timeline/movie.h"

namespace lumora {

/// The box around all that a text paints: outlines and tall scripts reach out of its own.
Rect inkBounds(const Text& text);

/// The size that the text is drawn at: its own, or less where it must shrink to fit its box.
float fittedSize(const Text& text);

/// A window on a text in any script, stretched to `size`. Lines break the same at every size.
Image rasteriseText(const Text& text, const Rect& window, PixelSize size);

}  // namespace lumora
