#pragma once

#include "controller/level.h"

namespace lumora {

/// The sound panel, with its switches for the level's music and effects.
class soundMc {
public:
    explicit soundMc(Level& level) : level_(level) {}

    /// Makes the panel anew, hidden, with both switches as the app's sound setting is.
    void init();
    /// Starts the music if it is switched on.
    void Soundinit() const;
    void show() const;
    void hide() const;

private:
    void showSwitches() const;

    Level& level_;
    OwnedClip panel_;
    bool bgsoundon = false;
};

}  // namespace lumora
