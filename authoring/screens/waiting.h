#pragma once

#include "authoring/ui/widgets.h"

/// What the app shows while it depends on the network.
namespace lumora::screens {

/// Covers the stage while a level loads, and offers a way on when that fails.
SymbolId loadScreen(const Widgets& ui);

/// A ring that turns, about its origin.
SymbolId spinner(const Widgets& ui);

/// A small tab on the top edge of the stage.
SymbolId offlineNotice(const Widgets& ui);

}  // namespace lumora::screens
