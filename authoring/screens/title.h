#pragma once

#include "authoring/ui/widgets.h"

namespace lumora::screens {

/// A key opens two doors on the title's picture, in 101 frames.
SymbolId intro(const Widgets& ui);

/// The title with its `picker` and `Titlecontinue`, on one frame of the shell.
void addTitle(const Widgets& ui, SymbolBuilder& shell, int frame);

}  // namespace lumora::screens
