#pragma once

#include "controller/level.h"

namespace lumora {

/// Which of the screens before and in play the links are armed on.
enum class LinkScreen { Start, Instructions, Game };

/// Arms whichever buttons of the scene lead out of the level: home, earn coins, stores, share
/// pages, help and the walkthrough.
void armLinks(const Level& level, LinkScreen screen);

/// Shows or hides the links that a level's options leave out on that screen, as `armLinks` does.
void showLinks(const Clip& scene, const Options& options, LinkScreen screen);

}  // namespace lumora
