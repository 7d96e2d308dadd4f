#pragma once

#include "platform/services/movie_loader.h"

namespace lumora {

/// The digests of the downloadable movies of this build. The movie compiler writes the definition,
/// which is the library `digests`.
Digests builtInDigests();

}  // namespace lumora
