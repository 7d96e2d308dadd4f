#pragma once

#include "controller/mechanism_kinds.h"
#include "platform/timeline/random.h"

namespace lumora {

/// A dial lock or a keypad whose answer is the longer the higher the difficulty, from 0 to 3. Each
/// `variety` in turn gives another sort, so that a level's locks differ.
Mechanism inventLock(int variety, int difficulty, const Flag& flag, const Flag& clue,
                     Random& random);

}  // namespace lumora
