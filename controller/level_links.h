#pragma once

#include <string>

#include "controller/level.h"

namespace lumora {

/// Which of the screens before and in play the links are armed on.
enum class LinkScreen { Start, Instructions, Game };

/// Arms whichever buttons of the scene lead out of the level: home, earn coins, stores, share
/// pages, help and the walkthrough.
void armLinks(const Level& level, LinkScreen screen);

/// The level's walkthrough page and the link its share buttons pass on.
std::string WalkThrough_url(const Settings& settings, const Sheet& sheet);
std::string Game_url(const Settings& settings, const Sheet& sheet);

}  // namespace lumora
