#pragma once

#include "controller/level.h"

namespace lumora {

// Each of these arms the controls of a shut mechanism's clip. When the player has worked them, the
// mechanism's flag is set and the clip plays on.

void openLock(Level& level, const Clip& clip, const DialLock& lock);
void armKeypad(Level& level, const Clip& clip, const Keypad& pad);
void Click_Movefun(Level& level, const Clip& clip, const OneClick& mechanism);
void armReveal(Level& level, const Clip& clip, const Reveal& reveal);

}  // namespace lumora
