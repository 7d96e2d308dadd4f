#pragma once

#include "platform/timeline/movie_file.h"

namespace lumora {

/// What would make a movie unsafe to play, if anything.
std::optional<MovieError> findFault(const Movie& movie);

}  // namespace lumora
