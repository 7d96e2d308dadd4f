#pragma once

#include "controller/level.h"

namespace lumora {

/// The screens before play: new game or continue.
class StartScreen {
public:
    explicit StartScreen(Level& level) : level_(level) {}

    void startHandler();
    void instHandler() const;

private:
    void btnPlayclickfun();
    void newGame();
    void play() const;

    Level& level_;
    OwnedClip mc_Indication;
};

}  // namespace lumora
