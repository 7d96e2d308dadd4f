#pragma once

#include <map>

#include "authoring/kit/art_library.h"

namespace lumora {

/// The app's own movie, whose root is the shell's timeline. `themes` names each level's theme, for
/// its picture on the map.
Movie compileAppMovie(const ArtLibrary& art, const std::map<int, std::string>& themes);

/// The promotion that the menu downloads.
Movie compilePromotion(const ArtLibrary& art);

}  // namespace lumora
