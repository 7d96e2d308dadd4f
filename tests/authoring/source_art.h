#pragma once

#include "authoring/kit/art_library.h"

namespace lumora {

/// The game's own art, read once for all the tests of a program.
inline const ArtLibrary& art() {
    static const ArtLibrary library(LUMORA_SOURCE_DIR);
    return library;
}

}  // namespace lumora
