#pragma once

#include "authoring/ui/widgets.h"

namespace lumora::screens {

/// Holds `mcEarnCoins` on a frame for each series.
SymbolId earnCoinsContainer(const Widgets& ui);

}  // namespace lumora::screens
