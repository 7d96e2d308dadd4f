#pragma once

#include "authoring/ui/widgets.h"

namespace lumora::screens {

/// The rewarded video: six wordless seconds of the game's own places, with a `btnClose`.
SymbolId houseVideo(const Widgets& ui);

/// The promotion on the menu, in the coordinates of its holder.
SymbolId promotionBanner(const Widgets& ui);

}  // namespace lumora::screens
