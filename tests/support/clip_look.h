#pragma once

#include <string>
#include <vector>

#include "platform/timeline/clip.h"

namespace lumora {

/// Where every child of the clip stands and what it shows, one line each, all the way down.
std::vector<std::string> lookOf(const Clip& clip);

}  // namespace lumora
