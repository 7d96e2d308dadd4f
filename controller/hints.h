#pragma once

#include "controller/level.h"

namespace lumora {

/// In a room, the hint button marks for a second every spot that is still worth a look.
void armRoomHint(const Level& level);
/// In a view it opens and closes the view's hint picture; when that is not due, it is hidden.
void armViewHint(const Level& level, bool due);

}  // namespace lumora
