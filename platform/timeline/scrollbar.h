#pragma once

#include "platform/timeline/clip.h"

namespace lumora {

/// Makes an upright scrollbar of a clip with the children `track` and `thumb`, the thumb's origin
/// at its centre. Pressing or dragging anywhere on it moves the thumb there and reports its
/// position, from 0 at the top to 1 at the bottom. The thumb starts at the top.
void bindScrollbar(const Clip& bar, std::function<void(double)> moved);

}  // namespace lumora
