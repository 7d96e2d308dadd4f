#pragma once

#include "authoring/kit/movie_builder.h"

namespace lumora {

/// What every level plays: "arrowsnd", "itemcollect", "click" and "slide".
void addEffects(MovieBuilder& movie);

/// The loops "music" and "music_1", one for each skin.
void addMusic(MovieBuilder& movie);

}  // namespace lumora
