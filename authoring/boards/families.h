#pragma once

#include "authoring/boards/board.h"
#include "authoring/boards/board_file.h"

namespace lumora {

// Each family's board is drawn in the file of its name, and has a line in board.cpp.

Board draw(const Studio&, const BoardFile&, const struct BlankSlide&);
Board draw(const Studio&, const BoardFile&, const struct GearChain&);
Board draw(const Studio&, const BoardFile&, const struct GroupRotation&);
Board draw(const Studio&, const BoardFile&, const struct MarkerPath&);
Board draw(const Studio&, const BoardFile&, const struct MemoryPairs&);
Board draw(const Studio&, const BoardFile&, const struct PegSolitaire&);
Board draw(const Studio&, const BoardFile&, const struct TileStepping&);
Board draw(const Studio&, const BoardFile&, const struct TileSwap&);
Board draw(const Studio&, const BoardFile&, const struct TileTurning&);
Board draw(const Studio&, const BoardFile&, const struct TokenMove&);

}  // namespace lumora
