#pragma once

#include <string_view>

#include "platform/timeline/geometry.h"

namespace lumora {

/// Where an item in `ITEM_BOX` is, measured from the point it works on, when this share of its work
/// is done. It fades in at the start and out at the end.
Pose toolAt(std::string_view verb, float share);

}  // namespace lumora
