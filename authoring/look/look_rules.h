#pragma once

#include "authoring/look/look_check.h"

// The rules that `checkLook` applies, a file each.

namespace lumora {

Breaches checkBounds(const BuiltLevel& level);  ///< nothing crosses the chrome or the stage's edge

}  // namespace lumora
