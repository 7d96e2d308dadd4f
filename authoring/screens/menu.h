#pragma once

#include "authoring/ui/widgets.h"

namespace lumora::screens {

/// The main menu's own children, on one frame of the shell.
void addMenu(const Widgets& ui, SymbolBuilder& shell, int frame);

/// A series that has no levels: nothing on frame 1, and on frame 2 a notice with a `Homebtn`.
SymbolId emptySeries(const Widgets& ui, int series);

}  // namespace lumora::screens
