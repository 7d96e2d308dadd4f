#pragma once

#include "authoring/look/look_check.h"

// The rules that `checkLook` applies, a file each.

namespace lumora {}  // namespace lumora
