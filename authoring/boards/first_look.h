#pragma once

#include "controller/puzzle_rules.h"
#include "platform/timeline/stage.h"

namespace lumora {

/// Sets a mini-puzzle's board `puzz<n>` up on the scene as the game does when the player arrives,
/// and lets it come to rest, so that pictures of it show the start a player sees. Moves made on it
/// afterwards reach no level. Returns the board, or an empty clip when the scene has none.
Clip setUpAsFirstSeen(Stage& stage, ManualClock& clock, const Clip& scene,
                      const MiniPuzzle& puzzle);

}  // namespace lumora
