#pragma once

#include "authoring/kit/theme.h"
#include "authoring/ui/widgets.h"

namespace lumora::screens {

/// The first series' level map. `covers` holds each level's picture, which fills `COVER`.
SymbolId levelMap(const Widgets& ui, const std::vector<PictureId>& covers);

}  // namespace lumora::screens
