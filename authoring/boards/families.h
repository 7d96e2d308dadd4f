/*
 * Gives each puzzle family an overload of one drawing function, chosen by the type of its rules.
 * The rules types are only named here: `const struct X&` in a parameter also declares X in this
 * namespace, so the header needs none of the puzzles' own headers. A caller may pass such a
 * reference on, but a file that reads the rules must include their definition.
 */
#pragma once

#include "authoring/boards/board.h"
#include "authoring/boards/board_file.h"

namespace lumora {

// Each family's board is drawn in the file of its name, and has a line in board.cpp.

Board draw(const Studio&, const BoardFile&, const struct ArrowMaze&);
Board draw(const Studio&, const BoardFile&, const struct BlankSlide&);
Board draw(const Studio&, const BoardFile&, const struct DialExchange&);
Board draw(const Studio&, const BoardFile&, const struct DialSequence&);
Board draw(const Studio&, const BoardFile&, const struct DiscsAndTubes&);
Board draw(const Studio&, const BoardFile&, const struct EjectRing&);
// Some families place everything by their own constants and leave the board file unread; they take
// it all the same, so that every overload is called alike.
Board draw(const Studio&, const BoardFile&, const struct EmptyPuzzle&);
Board draw(const Studio&, const BoardFile&, const struct FaceWheel&);
Board draw(const Studio&, const BoardFile&, const struct GearChain&);
Board draw(const Studio&, const BoardFile&, const struct GroupRotation&);
Board draw(const Studio&, const BoardFile&, const struct Jigsaw&);
Board draw(const Studio&, const BoardFile&, const struct MarkerPath&);
Board draw(const Studio&, const BoardFile&, const struct MemoryPairs&);
Board draw(const Studio&, const BoardFile&, const struct PegSolitaire&);
Board draw(const Studio&, const BoardFile&, const struct RowShift&);
Board draw(const Studio&, const BoardFile&, const struct SlidingBlock&);
Board draw(const Studio&, const BoardFile&, const struct StackPuzzle&);
Board draw(const Studio&, const BoardFile&, const struct TileStepping&);
Board draw(const Studio&, const BoardFile&, const struct TileSwap&);
Board draw(const Studio&, const BoardFile&, const struct TileTurning&);
Board draw(const Studio&, const BoardFile&, const struct TiltMaze&);
Board draw(const Studio&, const BoardFile&, const struct TokenMove&);

}  // namespace lumora
