#pragma once

#include "authoring/ui/widgets.h"

namespace lumora::screens {

/// Holds `mcLevelSection`, whose frame 1 offers to pay and frame 2 to earn coins.
SymbolId levelUnlockContainer(const Widgets& ui);

/// Holds `mcGameSelection`, and shows series n + 1 on frame n.
SymbolId seriesUnlockContainer(const Widgets& ui);

}  // namespace lumora::screens
