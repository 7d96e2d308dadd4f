#pragma once

#include "platform/raster/image.h"
#include "platform/timeline/movie.h"

namespace lumora {

/// How far away a pixel still affects another, where `filter.blur` is in pixels.
int filterReach(const Filter& filter);

/// Filters in place. All beyond the image's edge counts as clear.
void applyFilter(Image& image, const Filter& filter);

}  // namespace lumora
