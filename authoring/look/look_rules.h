#pragma once

#include "authoring/look/look_check.h"

// The rules that `checkLook` applies, a file each.

namespace lumora {

/// Decoration, pictures and furniture standing in two rooms of a level, and skies at two times of
/// day.
Breaches checkPlace(const BuiltLevel& level);

}  // namespace lumora
