#pragma once

#include "authoring/kit/art_library.h"
#include "authoring/level/scene.h"
#include "controller/sheet.h"

namespace lumora {

/// The movie of a level, from its sheet and its scene. Throws an `AuthoringError` that names the
/// level and the view when the two do not make a playable movie.
Movie compileLevel(const ArtLibrary& art, const Sheet& sheet, const Scene& scene);

/// Likewise, from the level's own sheet and `scene.toml`.
Movie compileLevel(const ArtLibrary& art, int level);

/// The name of the theme that a level plays in.
std::string themeOf(const ArtLibrary& art, int level);

}  // namespace lumora
