#pragma once

#include "platform/timeline/random.h"
#include "tests/playtest/level_player.h"

namespace lumora {

/// What a careless or unlucky player does, none of which may spoil a game.
class Mischief {
public:
    Mischief(LevelPlayer& level, Random& random) : level_(level), random_(random) {}

    /// Some wrong move on the screen as it is. Ends at rest.
    void wrongMove();
    /// Lets a moment pass, then quits, goes home, pauses or backs out, and returns to play.
    void interrupt();

private:
    void dropAnyItem();
    void peekIntoAnItem();
    void fiddle();
    void goHomeAndBack();

    LevelPlayer& level_;
    Random& random_;
};

}  // namespace lumora
