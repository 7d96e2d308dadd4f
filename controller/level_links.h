#pragma once

#include "controller/level.h"

namespace lumora {

/// Arms whichever buttons of the scene lead out of the level: home, earn coins, stores, share
/// pages, help and the walkthrough.
void armLinks(const Level& level);

}  // namespace lumora
