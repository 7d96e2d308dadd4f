/*
 * Finishes a board builder at once, with nothing added to it.
 */
#include "authoring/boards/board_builder.h"
#include "authoring/boards/families.h"

namespace lumora {

Board draw(const Studio& studio, const BoardFile&, const EmptyPuzzle&) {
    return BoardBuilder(studio, "").finish();
}

}  // namespace lumora
