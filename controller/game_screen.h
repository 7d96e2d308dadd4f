#pragma once

#include "controller/sound_panel.h"

namespace lumora {

/// The HUD over the rooms: the play timer, and the pause, sound and info buttons.
class GameScreen {
public:
    /// The timer stands still while `pausevar` is true.
    GameScreen(Level& level, bool& pausevar) : level_(level), pausevar(pausevar), soundmc(level) {}

    /// Puts the HUD up, and starts the timer and the music.
    void gameHandler();
    void close();
    /// Starts the music again, if the game screen is up.
    void soundreset() const;

private:
    void addHud();
    void timerfun() const;

    Level& level_;
    bool& pausevar;
    bool sount = false;
    soundMc soundmc;
    OwnedClip mcGamePlayUI;
    OwnedClip zoomOverlay_;
};

}  // namespace lumora
