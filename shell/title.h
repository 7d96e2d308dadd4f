#pragma once

#include "shell/shell_context.h"

namespace lumora {

/// Plays the intro, then shows the title with its language picker, whose continue button sends the
/// shell to "Levels".
void playIntroAndTitle(ShellContext& shell);

}  // namespace lumora
