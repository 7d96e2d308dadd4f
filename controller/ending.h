#pragma once

#include "controller/level.h"

namespace lumora {

/// One to five stars for a play time.
int starsFor(int seconds, bool secondSkin);

/// The completion popup: stars, the reward, play again and home.
class Ending {
public:
    explicit Ending(Level& level) : level_(level) {}

    void congHandler();
    void close() { popup_ = {}; }

private:
    Level& level_;
    OwnedClip popup_;
};

}  // namespace lumora
