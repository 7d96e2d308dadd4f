#pragma once

#include <string_view>

#include "platform/raster/image.h"
#include "platform/timeline/geometry.h"

namespace lumora {

/// A window on SVG markup that has no root element, stretched to `size`. Reads no file or address
/// that the markup names. Broken markup gives a clear image and a line in the log. Any thread.
Image rasteriseSvg(std::string_view markup, const Rect& window, PixelSize size);

}  // namespace lumora
