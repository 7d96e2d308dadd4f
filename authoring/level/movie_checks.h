#pragma once

#include "controller/sheet.h"

namespace lumora {

/// Walks through a level's screens, and throws an `AuthoringError` at the first child that the
/// sheet needs and that is missing, too small for a finger, or covered.
void checkMovie(const Movie& movie, const Sheet& sheet);

}  // namespace lumora
