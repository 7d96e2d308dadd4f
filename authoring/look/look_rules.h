#pragma once

#include "authoring/look/look_check.h"

// The rules that `checkLook` applies, a file each.

namespace lumora {

/// No control lies on a handle, knob or keyhole, and nothing to press lies under the HUD's rows.
Breaches checkControls(const BuiltLevel& level);

}  // namespace lumora
