#pragma once

#include <filesystem>

#include "platform/timeline/movie.h"

namespace lumora {

/// A file that the build made, by its path in the build folder.
std::optional<Bytes> readBuiltFile(const std::filesystem::path& path);

}  // namespace lumora
